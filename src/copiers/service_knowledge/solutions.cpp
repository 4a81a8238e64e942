// Solutions: the duration of each, and where it can be used.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kSolutions{
    .manager = "Q71vZelktsclmSolutions.SolutionsManager",
    .businessObject = "Q71vZelktsclmSolutions.Solutions",
    .titleKey = "STIT0064",
    .errorSource = "Zelk - Copy Solutions",
    .keys = {TextKey("CSTN", "getSolution")},
    .listRanges = {{"", HighKey(10)}},
    .auditParameters = {{"cstn", "", HighKey(10)}},
    .outputFields = {"cstn", "desc", "adur", "exyn", "esyn"},
    .fields = {{"cstn", "getSolution"},
               {"DSCA", "getDescription"},
               {"adur", "getDuration"},
               {"exyn", "getExpectedSolution"},
               {"esyn", "getEstablishedSolution"}},
};

}  // namespace

void CopySolutions(const CopyContext& context) { CopyTable(context, kSolutions); }

}  // namespace datacopy
