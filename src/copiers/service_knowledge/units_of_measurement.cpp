// Units of measurement: the user-defined or predefined unit of each.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kUnitsOfMeasurement{
    .manager = "Q71vZelktsspcUnitsOfMeasurement.UnitsOfMeasurementManager",
    .businessObject = "Q71vZelktsspcUnitsOfMeasurement.UnitsOfMeasurement",
    .titleKey = "STIT0070",
    .errorSource = "Zelk - Copy Units Of Measurements",
    .keys = {TextKey("CMQU", "getUnitsOfMeasurement")},
    .listRanges = {{"", HighKey(8)}},
    .auditParameters = {{"cmqu", "", HighKey(8)}},
    .outputFields = {"cmqu", "desc", "unmq", "cuni"},
    .fields = {{"CMQU", "getUnitsOfMeasurement"},
               {"DSCA", "getDescription"},
               {"UNMQ", "getUserDefinedUnit"},
               {"CUNI", "getPreDefinedUnit"}},
};

}  // namespace

void CopyUnitsOfMeasurement(const CopyContext& context) { CopyTable(context, kUnitsOfMeasurement); }

}  // namespace datacopy
