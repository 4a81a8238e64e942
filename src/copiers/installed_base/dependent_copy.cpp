#include "copiers/installed_base/dependent_copy.h"

#include "copiers/common_algorithm/full_copy.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

constexpr int kNoServiceCenter = 100;

// When the local table cannot tell, that is logged and the result is empty.
std::string getObjServiceCenter(const CopyContext& context, const std::string& configuration,
                                Integer company) {
  try {
    const auto row = Recordset::OpenQuery(context.LocalConnection,
                                          "SELECT CWOC FROM CONFIGURATIONS WHERE COMP = " +
                                              context.sql.QuoteSql(std::to_string(company)) +
                                              " AND CCFG = " + context.sql.QuoteSql(configuration));
    if (!row.HasRow() || IsNull(row.Field("CWOC"))) {
      throw Error(kNoServiceCenter, "getObjServiceCenter", context.messages.GetText("SLBL0326"));
    }
    return ToRegionalText(row.Field("CWOC"));
  } catch (const std::exception& failure) {
    context.log.WriteErrorLog(failure);
    return {};
  }
}

}  // namespace

void CopyDependentTable(const CopyContext& context, const TableDescriptor& table) {
  if (context.IsFullCopy()) {
    FullCopyTable(context, table);
  } else {
    AuditCopyDependentTable(context, table, CopyConfigurationsFirst(context));
  }
}

JavaDate CopyConfigurationsFirst(const CopyContext& context) {
  auto configurations = context;
  configurations.tableName = "CONFIGURATIONS";
  return AuditCopyConfigurations(configurations).to;
}

void AuditCopyDependentTable(const CopyContext& context, const TableDescriptor& table,
                             JavaDate configurationsEnd,
                             const std::function<void(AuditCopy&, const AuditElement&)>& apply) {
  context.job.counts = {};  // The job reports the table's own counts, not the configurations'.
  RunCopy(context, table, SyncMethod::Incremental, [&](const TableCopy& copy) {
    AuditCopy audit(copy, [&] {
      return AuditPeriod{context.bookkeeping.GetTableLUTM(context.tableName), configurationsEnd};
    });
    audit.ForEachElement([&](const AuditElement& element) {
      const auto configuration = ToInvariantText(element.currentObject->Get("getConfiguration"));
      audit.Changes().FileUnder(getObjServiceCenter(context, configuration, copy.company));
      apply(audit, element);
    });
    audit.Finish();
  });
}

}  // namespace datacopy
