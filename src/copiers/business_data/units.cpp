// Units: the physical quantity of each.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kUnits{
    .manager = "WexmarUnits.UnitsManager",
    .businessObject = "WexmarUnits.Units",
    .titleKey = "STIT0041",
    .errorSource = "Zelk - Copy Units",
    .keys = {TextKey("CUNI", "getUnit")},
    .listRanges = {{"", HighKey(3)}},
    .auditParameters = {{"cuni", "", HighKey(3)}},
    .outputFields = {"cuni", "dsca", "tccu"},
    .fields = {{"CUNI", "getUnit"}, {"DSCA", "getDescription"}, {"TCCU", "getPhysicalQuantity"}},
};

}  // namespace

void CopyUnits(const CopyContext& context) { CopyTable(context, kUnits); }

}  // namespace datacopy
