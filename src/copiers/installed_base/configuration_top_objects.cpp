// Configuration top objects: the objects at the top of a configuration's version, and when they are
// in use.
#include "copiers/installed_base/dependent_copy.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

const TableDescriptor kConfigurationTopObjects{
    .manager = "Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjectsManager",
    .businessObject = "Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjects",
    .titleKey = "STIT0056",
    .errorSource = "Zelk - Copy Configuration Top Objects",
    .keys = {TextKey("CCFG", "getConfiguration"), TextKey("CVER", "getConfigurationVersion"),
             TextKey("SEQN", "getSequenceNumber")},
    .listRanges = {{"", HighKey(8)}, {Integer{0}, 99999.99}, {Integer{0}, Integer{9999}}},
    .auditParameters = {{"ccfg", "", HighKey(6)},
                        {"cver", Integer{0}, Long{999999}},
                        {"seqn", Integer{0}, Integer{9999}}},
    .outputFields = {"ccfg", "cver", "stdt", "endt", "crob", "oseq", "item", "seqn", "quan"},
    .fields = {{"CCFG", "getConfiguration"},
               {"CVER", "getConfigurationVersion"},
               {"SEQN", "getSequenceNumber"},
               {"CROB", "GetObject"},
               {"OSEQ", "getObjectNumber"},
               {"Item", "getItem"},
               {"QUAN", "getNumberOfModels"},
               {"STDT", "getStartDateObjectUse", UtcDate},
               {"ENDT", "getEndDateObjectUse", UtcDate}},
};

}  // namespace

void CopyConfigurationTopObjects(const CopyContext& context) {
  CopyDependentTable(context, kConfigurationTopObjects);
}

}  // namespace datacopy
