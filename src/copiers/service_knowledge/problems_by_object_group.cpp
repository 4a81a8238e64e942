// Problems by object group: which problems occur in which group of objects.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kProblemsByObjectGroup{
    .manager = "Q71vZelktsclmProblemsByObjectGroup.ProblemsByObjectGroupManager",
    .businessObject = "Q71vZelktsclmProblemsByObjectGroup.ProblemsByObjectGroup",
    .titleKey = "STIT0063",
    .errorSource = "Zelk - Copy Problems By Object Group",
    .keys = {TextKey("COGR", "getObjectGroup"), TextKey("CPRL", "getProblem")},
    .listRanges = {{"", HighKey(6)}, {"", HighKey(10)}},
    .auditParameters = {{"cogr", "", HighKey(6)}, {"cprl", "", HighKey(10)}},
    .outputFields = {"cogr", "cprl"},
    .fields = {{"COGR", "getObjectGroup"}, {"cprl", "getProblem"}},
};

}  // namespace

void CopyProblemsByObjectGroup(const CopyContext& context) {
  CopyTable(context, kProblemsByObjectGroup);
}

}  // namespace datacopy
