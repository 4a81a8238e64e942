// Configuration contracts: four columns of the configurations table, which follow an audit trail of
// their own. No row is added or deleted for them.
#include <array>

#include "copiers/common_algorithm/audit_copy.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

const TableDescriptor kConfigurationContracts{
    .manager = "q71vzelktscfgConfigurationContracts.ConfigurationContractsManager",
    .businessObject = "q71vzelktscfgConfigurationContracts.ConfigurationContracts",
    .titleKey = "STIT0052",
    .errorSource = "Zelk - Copy Configurations",
    .keys = {TextKey("CCFG", "getConfiguration")},
    .auditParameters = {{"ccfg", "", HighKey(8)}},
    .outputFields = {"ccfg", "csco", "desc", "efdt", "exdt"},
};

struct ContractField {
  std::string_view column;
  std::string_view tester;
  std::string_view getter;
  Value cleared;
};

const std::array<ContractField, 4> kContractFields{{
    {"CSCO", "hasContract", "getContract", ""},
    {"CDSC", "hasDescription", "getDescription", ""},
    {"EFDT", "hasEffectiveDate", "getEffectiveDate", {}},
    {"EXDT", "hasExpiryDate", "getExpiryDate", {}},
}};

// A field that the changed contract does not have keeps its value.
void SetConfigurationContractsFields(Recordset& row, const ErpBusinessObject& contract,
                                     Integer company, bool clear) {
  row.SetField("COMP", company);
  row.SetField("CCFG", contract.Get("getConfiguration"));
  for (const auto& field : kContractFields) {
    if (clear) {
      row.SetField(field.column, field.cleared);
    } else if (contract.Has(field.tester)) {
      row.SetField(field.column, contract.Get(field.getter));
    }
  }
}

void ApplyContractChange(AuditCopy& audit, Integer company, const AuditElement& element) {
  if (!element.isDeleted && !IsInsertOrUpdate(element)) {
    return;
  }
  const auto key = audit.KeyOf(element);
  auto row = audit.Changes().Select(key);
  if (row.HasRow()) {
    audit.Changes().FileUnder(ToRegionalText(row.Field("CWOC")));
    SetConfigurationContractsFields(row, *element.currentObject, company, element.isDeleted);
    audit.Changes().SaveModified(row, key);
  }
}

}  // namespace

void AuditCopyConfigurationContracts(const CopyContext& context, AuditPeriod period) {
  RunCopy(context, kConfigurationContracts, SyncMethod::Incremental, [&](const TableCopy& copy) {
    AuditCopy audit(copy, [&] { return period; });
    audit.ForEachElement(
        [&](const AuditElement& element) { ApplyContractChange(audit, copy.company, element); });
    audit.Finish();
  });
}

}  // namespace datacopy
