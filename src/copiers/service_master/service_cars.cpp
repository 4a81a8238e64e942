// Service cars: each car with its warehouse.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kServiceCars{
    .manager = "Q71vZelktsmdmServiceCars.ServiceCarsManager",
    .businessObject = "Q71vZelktsmdmServiceCars.ServiceCars",
    .titleKey = "STIT0048",
    .errorSource = "Zelk - Copy Service Cars",
    .keys = {TextKey("CCAR", "getServiceCar")},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"ccar", "", HighKey(6)}},
    .outputFields = {"ccar", "desc", "cwar"},
    .relist = RelistIfListed({"getServiceCar"}),
    .fields = {{"CCAR", "getServiceCar"},
               {"DSCA", "getServiceCarDescription"},
               {"CWAR", "getWarehouse"},
               CompleteOnly({"DSCB", "getWarehouseDescription"})},
};

}  // namespace

void CopyServiceCars(const CopyContext& context) { CopyTable(context, kServiceCars); }

}  // namespace datacopy
