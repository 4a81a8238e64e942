// Material requirements: the items that a reference activity needs.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kMaterialRequirementsByReferenceActivity{
    .manager =
        "Q71vZelktsspcMaterialRequirementsByReferenceActivity."
        "MaterialRequirementsByReferenceActivityManager",
    .businessObject =
        "Q71vZelktsspcMaterialRequirementsByReferenceActivity."
        "MaterialRequirementsByReferenceActivity",
    .titleKey = "STIT0067",
    .errorSource = "Zelk - Copy Material Requirements By Reference Activity",
    .keys = {TextKey("CRAC", "getReferenceActivity"), TextKey("LINO", "getLineNumber")},
    .listRanges = {{"", HighKey(8)}, {Integer{0}, Integer{9999}}},
    .auditParameters = {{"crac", "", HighKey(8)}, {"lino", Integer{0}, Integer{9999}}},
    .outputFields = {"crac", "lino", "item", "dltp", "qmat"},
    .fields = {{"CRAC", "getReferenceActivity"},
               {"LINO", "getLineNumber"},
               {"Item", "getItem"},
               {"dltp", "getDeliveryType"},
               {"qmat", "getQuantity"}},
};

}  // namespace

void CopyMaterialRequirementsByReferenceActivity(const CopyContext& context) {
  CopyTable(context, kMaterialRequirementsByReferenceActivity);
}

}  // namespace datacopy
