// Object groups: the classes of installed objects, each with its labor rate.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

const TableDescriptor kObjectGroups{
    .manager = "Q71vZelktscfgObjectGroups.ObjectGroupsManager",
    .businessObject = "Q71vZelktscfgObjectGroups.ObjectGroups",
    .titleKey = "STIT0054",
    .errorSource = "Zelk - Copy Object Groups",
    .keys = {TextKey("COGR", "getObjectGroup")},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"cogr", "", HighKey(6)}},
    .outputFields = {"cogr", "desc", "clrt"},
    .fields = {{"COGR", "getObjectGroup"}, {"DSCA", "getDescription"}, {"CLRT", "getLaborRate"}},
};

}  // namespace

void CopyObjectGroups(const CopyContext& context) { CopyTable(context, kObjectGroups); }

}  // namespace datacopy
