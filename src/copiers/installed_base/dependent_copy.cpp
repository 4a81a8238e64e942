#include "copiers/installed_base/dependent_copy.h"

#include <stdexcept>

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

// The instant up to which the configurations are current, as their last copy stored it. Without
// one, the table is read up to 1 January 1970, which finds nothing; the data log says why.
JavaDate GetLUTMForConfigurations(const CopyContext& context) {
  if (const auto lutm = context.bookkeeping.FindTableLUTM(kConfigurationsTable)) {
    return *lutm;
  }
  context.log.WriteErrorLog(Error(kInvalidValue, "GetLUTMForConfigurations",
                                  context.messages.GetText("SLBL0523", {context.tableName})));
  return context.bookkeeping.NeverCopied();
}

}  // namespace

void CopyDependentTable(const CopyContext& context, const TableDescriptor& table) {
  if (context.IsFullCopy()) {
    FullCopyTable(context, table);
  } else {
    CopyConfigurationsFirst(context);
    AuditCopyDependentTable(context, table);
  }
}

void CopyConfigurationsFirst(const CopyContext& context) {
  auto* const flag = context.firstTableFlag;
  if (flag == nullptr) {
    throw std::logic_error("The dispatch list must name CONFIGURATIONS as the first table.");
  }
  auto configurations = context;
  configurations.tableName = kConfigurationsTable;
  try {
    AuditCopyConfigurationsAndContracts(configurations);
  } catch (const std::exception&) {
    flag->Release();
    throw;
  }
  flag->Release();
}

void AuditCopyDependentTable(const CopyContext& context, const TableDescriptor& table,
                             const std::function<void(AuditCopy&, const AuditElement&)>& apply) {
  context.job.counts = {};  // The job reports the table's own counts, not the configurations'.
  RunCopy(context, table, SyncMethod::Incremental, [&](const TableCopy& copy) {
    AuditCopy audit(copy, [&] {
      return AuditPeriod{context.bookkeeping.GetTableLUTM(context.tableName),
                         GetLUTMForConfigurations(context)};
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
