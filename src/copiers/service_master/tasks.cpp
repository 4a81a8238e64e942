// Tasks: each task with its labor rate and cost component.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kTasks{
    .manager = "Q71vZelktsmdmTasks.TasksManager",
    .businessObject = "Q71vZelktsmdmTasks.Tasks",
    .titleKey = "STIT0037",
    .errorSource = "Zelk - Copy Tasks",
    .keys = {TextKey("CTSK", "getTask")},
    .listRanges = {{"", HighKey(8)}},
    .auditParameters = {{"ctsk", "", HighKey(8)}},
    .outputFields = {"ctsk", "desc", "clrt", "cpcp"},
    .relist = RelistIfListed({"getTask"}),
    .fields = {{"CTSK", "getTask"},
               {"DSCA", "getTaskDescription"},
               {"CLRT", "getLaborRate"},
               {"CPCP", "getCostComponent"},
               CompleteOnly({"DLRT", "getLaborRateDescription"}),
               CompleteOnly({"DCMP", "getCostComponentDescription"})},
};

}  // namespace

void CopyTasks(const CopyContext& context) { CopyTable(context, kTasks); }

}  // namespace datacopy
