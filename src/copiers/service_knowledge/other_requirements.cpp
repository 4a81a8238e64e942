// Other requirements: the further costs of a reference activity.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kOtherRequirementsByReferenceActivity{
    .manager =
        "Q71vZelktsspcOtherRequirementsByReferenceActivity."
        "OtherRequirementsByReferenceActivityManager",
    .businessObject =
        "Q71vZelktsspcOtherRequirementsByReferenceActivity.OtherRequirementsByReferenceActivity",
    .titleKey = "STIT0069",
    .errorSource = "Zelk - Copy Other Requirements By Reference Activities",
    .keys = {TextKey("CRAC", "getReferenceActivity"), TextKey("LINO", "getLineNumber")},
    .listRanges = {{"", HighKey(8)}, {Integer{0}, Integer{9999}}},
    .auditParameters = {{"crac", "", HighKey(8)}, {"lino", Integer{0}, Integer{999}}},
    .outputFields = {"crac", "lino", "cotp", "ccmp", "desc", "qoth", "cuni"},
    .fields = {{"CRAC", "getReferenceActivity"},
               {"LINO", "getLineNumber"},
               {"COTP", "getCostType"},
               {"CCMP", "getCostComponent"},
               {"DSCA", "getDescription"},
               {"QOTH", "getQuantity"},
               {"CUNI", "getUnitOfQuantity"}},
};

}  // namespace

void CopyOtherRequirementsByReferenceActivity(const CopyContext& context) {
  CopyTable(context, kOtherRequirementsByReferenceActivity);
}

}  // namespace datacopy
