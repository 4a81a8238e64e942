// Service kits: each kit with its warehouse.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kServiceKits{
    .manager = "Q71vZelktsmdmServiceKits.ServiceKitsManager",
    .businessObject = "Q71vZelktsmdmServiceKits.ServiceKits",
    .titleKey = "STIT0047",
    .errorSource = "Zelk - Copy Service Kits",
    .keys = {TextKey("CSKT", "getServiceKit")},
    .keySpacing = {.auditDelete = "= ", .auditSelect = "= "},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"cskt", "", HighKey(6)}},
    .outputFields = {"cskt", "desc", "cwar"},
    .relist = RelistIfListed({"getServiceKit"}),
    .fields = {{"CSKT", "getServiceKit"},
               {"DSCA", "getDescription"},
               {"CWAR", "getWarehouse"},
               CompleteOnly({"DSCB", "getWarehouseDescription"})},
};

}  // namespace

void CopyServiceKits(const CopyContext& context) { CopyTable(context, kServiceKits); }

}  // namespace datacopy
