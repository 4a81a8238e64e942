// Problems: the call type of each, and where it can be used.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kProblems{
    .manager = "Q71vZelktsclmProblems.ProblemsManager",
    .businessObject = "Q71vZelktsclmProblems.Problems",
    .titleKey = "STIT0062",
    .errorSource = "Zelk - Copy Problems",
    .keys = {TextKey("CPRL", "getProblem")},
    .listRanges = {{"", HighKey(10)}},
    .auditParameters = {{"cprl", "", HighKey(10)}},
    .outputFields = {"cprl", "desc", "cltp", "rpyn", "epyn", "esyn"},
    .fields = {{"cprl", "getProblem"},
               {"DSCA", "getDescription"},
               {"cltp", "getCallType"},
               {"rpyn", "getReportedProblem"},
               {"epyn", "getExpectedProblem"},
               {"esyn", "getEstablishedProblem"}},
};

}  // namespace

void CopyProblems(const CopyContext& context) { CopyTable(context, kProblems); }

}  // namespace datacopy
