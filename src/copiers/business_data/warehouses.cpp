// Warehouses: each with its address.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kWarehouses{
    .manager = "Q71vZelktcmcsWarehouses.WarehousesManager",
    .businessObject = "Q71vZelktcmcsWarehouses.Warehouses",
    .titleKey = "STIT0049",
    .errorSource = "Zelk - Copy WareHouses",
    .keys = {TextKey("CWAR", "getWarehouse")},
    .keySpacing = {.auditDelete = "= ", .auditSelect = "= "},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"cwar", "", HighKey(6)}},
    .outputFields = {"cwar", "dsca", "cadr"},
    .relist = RelistIfListed({"getWarehouse"}),
    .fields = {{"CWAR", "getWarehouse"},
               {"DSCA", "getDescription"},
               {"CADR", "getAddressCode"},
               CompleteOnly({"DADD", "getAddressDescription"})},
};

}  // namespace

void CopyWarehouses(const CopyContext& context) { CopyTable(context, kWarehouses); }

}  // namespace datacopy
