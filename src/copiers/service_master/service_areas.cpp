// Service areas: who serves each area, and what a call there costs on average.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kServiceAreas{
    .manager = "Q71vZelktsmdmServiceAreas.ServiceAreasManager",
    .businessObject = "Q71vZelktsmdmServiceAreas.ServiceAreas",
    .titleKey = "STIT0011",
    .errorSource = "Zelk - Copy ServiceAreas",
    .keys = {TextKey("CSAR", "getServiceArea")},
    .keySpacing = {.auditDelete = "= ", .auditSelect = "= "},
    .listRanges = {{"", HighKey(3)}},
    .auditParameters = {{"csar", "", HighKey(3)}},
    .outputFields = {"csar", "desc", "cmsa", "cwoc", "cwar", "trti", "dist", "ccha", "ccur",
                     "clrt"},
    .fields = {{"CSAR", "getServiceArea"},
               {"DSCA", "getDescription"},
               {"cmsa", "getMainServiceArea"},
               {"CWOC", "getServiceCenter"},
               {"CWAR", "getWarehouse"},
               {"TRTI", "getAverageTravelingTime"},
               {"DIST", "getAverageTravelingDistance"},
               {"CCHA", "getCallOutCharge"},
               {"CCur", "getCurrency"},
               {"CLRT", "getLaborRate"}},
};

}  // namespace

void CopyServiceAreas(const CopyContext& context) { CopyTable(context, kServiceAreas); }

}  // namespace datacopy
