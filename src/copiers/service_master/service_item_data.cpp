// Service items: the service view of an item, with its classification, units and prices.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kServiceItemData{
    .manager = "Q71vZelktsmdmServiceItemData.ServiceItemDataManager",
    .businessObject = "Q71vZelktsmdmServiceItemData.ServiceItemData",
    .titleKey = "STIT0058",
    .errorSource = "Zelk - Copy Service Item Data",
    .keys = {TextKey("ITEM", "getItem")},
    .listRanges = {{"", HighKey(47)}},
    .auditParameters = {{"item", "", HighKey(47)}},
    .outputFields = {"item"},
    .relist = RelistExpectingList({"getItem"}),
    .fields = {{"Item", "getItem"},
               {"DSCA", "getDescription"},
               CompleteOnly({"cpln", "getProductLine"}),
               CompleteOnly({"ctyp", "getProductType"}),
               CompleteOnly({"cpcl", "getProductClass"}),
               CompleteOnly({"cmnf", "getManufacturer"}),
               CompleteOnly({"cpgs", "getPriceGroup"}),
               CompleteOnly({"citg", "getItemGroup"}),
               CompleteOnly({"CCur", "getCurrency"}),
               CompleteOnly({"CUNI", "getInventoryUnit"}),
               CompleteOnly({"pris", "getServicePrice"}),
               CompleteOnly({"cups", "getServicePriceUnit"}),
               CompleteOnly({"spri", "getSalesPrice"}),
               CompleteOnly({"spcu", "getSalesPriceUnit"})},
};

}  // namespace

void CopyServiceItemData(const CopyContext& context) { CopyTable(context, kServiceItemData); }

}  // namespace datacopy
