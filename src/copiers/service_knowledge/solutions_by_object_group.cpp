// Solutions by object group: which solutions apply to which group of objects.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kSolutionsByObjectGroup{
    .manager = "Q71vZelktsclmSolutionsByObjectGroup.SolutionsByObjectGroupManager",
    .businessObject = "Q71vZelktsclmSolutionsByObjectGroup.SolutionsByObjectGroup",
    .titleKey = "STIT0065",
    .errorSource = "Zelk - Copy Solutions By Object Group",
    .keys = {TextKey("COGR", "getObjectGroup"), TextKey("CSTN", "getSolution")},
    .listRanges = {{"", HighKey(6)}, {"", HighKey(10)}},
    .auditParameters = {{"cogr", "", HighKey(6)}, {"cstn", "", HighKey(10)}},
    .outputFields = {"cogr", "cstn"},
    .fields = {{"COGR", "getObjectGroup"}, {"cstn", "getSolution"}},
};

}  // namespace

void CopySolutionsByObjectGroup(const CopyContext& context) {
  CopyTable(context, kSolutionsByObjectGroup);
}

}  // namespace datacopy
