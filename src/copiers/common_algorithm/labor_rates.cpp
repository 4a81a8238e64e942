// Labor rates: the sales rate and currency of each labor-rate code.
#include "copiers/common_algorithm/common_algorithm.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kLaborRates{
    .manager = "Q71vZelktsmdmLaborRates.LaborRatesManager",
    .businessObject = "Q71vZelktsmdmLaborRates.LaborRates",
    .titleKey = "STIT0035",
    .errorSource = "Zelk - Copy LaborRates",
    .keys = {TextKey("CLRT", "getLaborRate")},
    .keySpacing = {.auditDelete = "= "},
    .listRanges = {{"", HighKey(4)}},
    .auditParameters = {{"clrt", "", HighKey(3)}},
    .outputFields = {"clrt", "desc", "wrns", "ccur"},
    .fields = {{"CLRT", "getLaborRate"},
               {"DSCA", "getDescription"},
               {"wrns", "getSalesRate", Rounded(2)},
               {"CCur", "getCurrency"}},
};

}  // namespace

void CopyLaborRates(const CopyContext& context) { CopyTable(context, kLaborRates); }

}  // namespace datacopy
