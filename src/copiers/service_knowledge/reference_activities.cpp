// Reference activities: standard jobs, each with its problem, solution, service type and labor
// rate.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kReferenceActivities{
    .manager = "Q71vZelktsspcReferenceActivities.ReferenceActivitiesManager",
    .businessObject = "Q71vZelktsspcReferenceActivities.ReferenceActivities",
    .titleKey = "STIT0066",
    .errorSource = "Zelk - Copy Reference Activities",
    .keys = {TextKey("CRAC", "getReferenceActivity")},
    .listRanges = {{"", HighKey(8)}},
    .auditParameters = {{"crac", "", HighKey(8)}},
    .outputFields = {"crac", "desc", "cprl", "cstn", "cstp", "clrt"},
    .relist = RelistExpectingList({"getReferenceActivity"}),
    .fields = {{"CRAC", "getReferenceActivity"},
               {"DSCA", "getDescription"},
               {"cprl", "getProblem"},
               {"cstn", "getSolution"},
               CompleteOnly({"pdsc", "getProblemDescription"}),
               CompleteOnly({"sdsc", "getSolutionDescription"}),
               {"cstp", "getServiceType"},
               {"CLRT", "getLaborRate"}},
};

}  // namespace

void CopyReferenceActivities(const CopyContext& context) {
  CopyTable(context, kReferenceActivities);
}

}  // namespace datacopy
