// Configuration versions: the numbered versions of a configuration, with their status and date.
#include "copiers/installed_base/dependent_copy.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

const TableDescriptor kConfigurationVersions{
    .manager = "Q71vZelktscfgConfigurationVersions.ConfigurationVersionsManager",
    .businessObject = "Q71vZelktscfgConfigurationVersions.ConfigurationVersions",
    .titleKey = "STIT0057",
    .errorSource = "Zelk - Copy Configuration Versions",
    .keys = {TextKey("CCFG", "getConfiguration"), TextKey("CVER", "getConfigurationVersion")},
    .listRanges = {{"", HighKey(8)}, {Integer{0}, Integer{9999}}},
    .auditParameters = {{"ccfg", "", HighKey(8)}, {"cver", Integer{0}, Integer{9999}}},
    .outputFields = {"ccfg", "cver", "stat", "trdt"},
    .relist = RelistIfListed({"getConfiguration", "getConfigurationVersion"}),
    .fields = {{"CCFG", "getConfiguration"},
               CompleteOnly({"DSCA", "getVersionDescription"}),
               {"CVER", "getConfigurationVersion"},
               {"STAT", "GetVersionStatus"},
               {"TRDT", "getTransactionDate", UtcDate}},
};

}  // namespace

void CopyConfigurationVersions(const CopyContext& context) {
  CopyDependentTable(context, kConfigurationVersions);
}

}  // namespace datacopy
