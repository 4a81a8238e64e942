// Priorities: their numbers and descriptions.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kPriorities{
    .manager = "WexmarPriorities.PrioritiesManager",
    .businessObject = "WexmarPriorities.Priorities",
    .titleKey = "STIT0039",
    .errorSource = "Zelk - Copy Priorities",
    .keys = {TextKey("PRIO", "getPriority")},
    .listRanges = {{Integer{0}, Integer{128}}},
    .auditParameters = {{"prio", Integer{0}, Integer{127}}},
    .outputFields = {"prio", "dsca"},
    .fields = {{"PRIO", "getPriority"}, {"DSCA", "getDescription"}},
};

}  // namespace

void CopyPriorities(const CopyContext& context) { CopyTable(context, kPriorities); }

}  // namespace datacopy
