// Cost components: the cost type of each.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kCostComponents{
    .manager = "WexmarCostComponents.CostComponentsManager",
    .businessObject = "WexmarCostComponents.CostComponents",
    .titleKey = "STIT0082",
    .errorSource = "Zelk - Copy Cost Components",
    .keys = {TextKey("CPCP", "getCostComponent")},
    .keySpacing = {.auditSelect = " ="},
    .listRanges = {{"", HighKey(8)}},
    .auditParameters = {{"cpcp", "", HighKey(8)}},
    .outputFields = {"cpcp", "dsca", "cref"},
    .fields = {{"CPCP", "getCostComponent"}, {"DSCA", "getDescription"}, {"CREF", "getCostType"}},
};

}  // namespace

void CopyCostComponents(const CopyContext& context) { CopyTable(context, kCostComponents); }

}  // namespace datacopy
