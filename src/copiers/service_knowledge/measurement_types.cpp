// Measurement types: what is measured, with its norms, limits, tool and follow-up activity.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_knowledge/service_knowledge.h"

namespace datacopy {
namespace {

const TableDescriptor kMeasurementTypes{
    .manager = "Q71vZelktsspcMeasurementTypes.MeasurementTypesManager",
    .businessObject = "Q71vZelktsspcMeasurementTypes.MeasurementTypes",
    .titleKey = "STIT0071",
    .errorSource = "Zelk - Copy Measurement Types",
    .keys = {TextKey("CMEA", "getMeasurementType")},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"cmea", "", HighKey(6)}},
    .outputFields = {"cmea", "desc", "tren", "cimq", "cdmq", "dsvl", "ulvl", "invl", "dnvl", "llvl",
                     "ttyp", "crac", "item", "craf"},
    .relist = RelistIfListed({"getMeasurementType"}),
    .fields = {{"CMEA", "getMeasurementType"},
               {"DSCA", "getDescription"},
               {"TREN", "getUseTrend"},
               {"CIMQ", "getIndependentVariable"},
               {"CDMQ", "getDependentVariable"},
               {"DSVL", "getDependentStartValue"},
               {"ULVL", "getUpperLimitValue"},
               {"INVL", "getIndependentNormValue"},
               {"DNVL", "getDependentNormValue"},
               {"LLVL", "getLowerLimitValue"},
               {"TTYP", "getToolType"},
               CompleteOnly({"TDES", "getToolTypeDescription"}),
               {"CRAC", "getReferenceActivity"},
               {"Item", "getModelItem"},
               {"CRAF", "getFollowUpActivity"}},
};

}  // namespace

void CopyMeasurementTypes(const CopyContext& context) { CopyTable(context, kMeasurementTypes); }

}  // namespace datacopy
