// Service centers: each center with its warehouse and labor rate.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kServiceCenters{
    .manager = "Q71vZelktsmdmServiceCenters.ServiceCentersManager",
    .businessObject = "Q71vZelktsmdmServiceCenters.ServiceCenters",
    .titleKey = "STIT0046",
    .errorSource = "Zelk - Copy Service Centers",
    .keys = {TextKey("CWOC", "getServiceCenter")},
    .keySpacing = {.auditDelete = "= ", .auditSelect = "= "},
    .oldRows = OldRows::SweepAllCompanies,
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"cwoc", "", HighKey(6)}},
    .outputFields = {"cwoc", "cwar", "clrt"},
    .relist = RelistExpectingList({"getServiceCenter"}),
    .fields = {{"CWOC", "getServiceCenter"},
               {"CWAR", "getWarehouse"},
               {"CLRT", "getLaborRate"},
               CompleteOnly({"DSCA", "getServiceCenterDescription"}),
               CompleteOnly({"DWRH", "getWarehouseDescription"}),
               CompleteOnly({"DLRT", "getLaborRateDescription"})},
};

}  // namespace

void CopyServiceCenters(const CopyContext& context) { CopyTable(context, kServiceCenters); }

}  // namespace datacopy
