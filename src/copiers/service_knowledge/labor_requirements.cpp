// Labor requirements: the tasks of a reference activity, and the time for each.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kLaborRequirementsByReferenceActivity{
    .manager =
        "Q71vZelktsspcLaborRequirementsByReferenceActivity."
        "LaborRequirementsByReferenceActivityManager",
    .businessObject =
        "Q71vZelktsspcLaborRequirementsByReferenceActivity.LaborRequirementsByReferenceActivity",
    .titleKey = "STIT0068",
    .errorSource = "Zelk - Copy Labor Requirements By Reference Activity",
    .keys = {TextKey("CRAC", "getReferenceActivity"), TextKey("LINO", "getLineNumber")},
    .listRanges = {{"", HighKey(8)}, {Integer{0}, Integer{9999}}},
    .auditParameters = {{"crac", "", HighKey(8)}, {"lino", Integer{0}, Integer{9999}}},
    .outputFields = {"crac", "lino", "ctsk", "qltm"},
    .fields = {{"CRAC", "getReferenceActivity"},
               {"LINO", "getLineNumber"},
               {"CTSK", "getTask"},
               {"qltm", "getTimeQuantity"}},
};

}  // namespace

void CopyLaborRequirementsByReferenceActivity(const CopyContext& context) {
  CopyTable(context, kLaborRequirementsByReferenceActivity);
}

}  // namespace datacopy
