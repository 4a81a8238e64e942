// Configurations: the units of the installed base, each with its customer, service organisation,
// contract and travel data.
#include "copiers/common_algorithm/audit_copy.h"
#include "copiers/common_algorithm/paged_full_copy.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

const TableDescriptor kConfigurations{
    .manager = "Q71vZelktscfgConfigurations.ConfigurationsManager",
    .businessObject = "Q71vZelktscfgConfigurations.Configurations",
    .titleKey = "STIT0052",
    .errorSource = "Zelk - Copy Configurations",
    .keys = {TextKey("CCFG", "getConfiguration")},
    .auditParameters = {{"ccfg", "", HighKey(8)}},
    .outputFields = {"ccfg", "desc", "ofbp", "cwoc", "csar", "tecr", "ccnt", "cadr", "ccor", "teca",
                     "tecb", "clrt", "czon", "dist", "trti", "ccha", "ccur"},
    .relist = RelistByPage("List", {"getConfiguration"}),
    .fields = {{"CCFG", "getConfiguration"},
               {"DSCA", "getConfigurationDescription"},
               {"OFBP", "getSoldToBusinessPartner"},
               {"CWOC", "getServiceCenter"},
               {"CSAR", "getServiceArea"},
               {"TECR", "getResponsibleEngineer"},
               {"CCNT", "getContactPerson"},
               {"CADR", "getLocationAddress"},
               {"DADD", "getBusinessPartnerPostalAddress"},
               {"TECA", "getPreferredEngineer1"},
               {"TECB", "getPreferredEngineer2"},
               CompleteOnly({"BPDS", "getBusinessPartnerDescription"}),
               CompleteOnly({"DCWC", "getServiceCenterDescription"}),
               CompleteOnly({"CSCO", "getContract"}),
               CompleteOnly({"CDSC", "getContractDescription"}),
               CompleteOnly({"EFDT", "getContractEffectiveDate", NullWhenBlank}),
               CompleteOnly({"EXDT", "getContractExpiryDate", NullWhenBlank}),
               CompleteOnly({"CCTE", "getContractTemplate", Trimmed}),
               {"CLRT", "getLaborRate"},
               {"CZON", "getDistanceZone"},
               {"DIST", "getDistance"},
               {"TRTI", "getTravelTime"},
               {"CCHA", "getCallOutCharge"},
               {"CCur", "getCurrency"}},
};

ErpArguments CodeOf(const ErpBusinessObject& configuration) {
  return {ToInvariantText(configuration.Get("getConfiguration"))};
}

std::string ServiceCenterOf(const ErpBusinessObject& configuration) {
  return ToRegionalText(configuration.Get("getServiceCenter"));
}

void ApplyConfigurationChange(AuditCopy& audit, const AuditElement& element) {
  const auto serviceCenter = ServiceCenterOf(*element.currentObject);
  audit.Changes().FileUnder(serviceCenter);
  if (!IsInsertOrUpdate(element)) {
    audit.Apply(element);
    return;
  }
  audit.Changes().InsertOrUpdate(*element.currentObject, [&] {
    auto complete = audit.Relist(element);
    if (complete && serviceCenter.empty()) {
      audit.Changes().FileUnder(ServiceCenterOf(*complete));
    }
    return complete;
  });
}

// Only the contracts copy stores the period's end as the last-update time.
AuditPeriod AuditCopyConfigurations(const CopyContext& context) {
  std::optional<AuditPeriod> period;
  RunCopy(context, kConfigurations, SyncMethod::Incremental, [&](const TableCopy& copy) {
    AuditCopy audit(copy, [&] {
      period = PeriodUntilNow(context);
      return *period;
    });
    audit.ForEachElement(
        [&](const AuditElement& element) { ApplyConfigurationChange(audit, element); });
    audit.Finish(LastUpdateTime::Keep);
  });
  return period.value();
}

}  // namespace

// The two copies read one period. However the run ends in between, the next one reads the
// contract changes again.
void AuditCopyConfigurationsAndContracts(const CopyContext& context) {
  AuditCopyConfigurationContracts(context, AuditCopyConfigurations(context));
}

void CopyConfigurations(const CopyContext& context) {
  if (context.IsFullCopy()) {
    PagedFullCopyTable(context, kConfigurations, {"ListAllConfigurations", {""}, CodeOf});
  } else {
    AuditCopyConfigurationsAndContracts(context);
  }
}

}  // namespace datacopy
