// Hourly labor types: the type of hour, with its surcharges, overtime priority and standby setting.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kHourlyLaborTypes{
    .manager = "Q71vZelktsmdmHourlyLaborTypes.HourlyLaborTypesManager",
    .businessObject = "Q71vZelktsmdmHourlyLaborTypes.HourlyLaborTypes",
    .titleKey = "STIT0036",
    .errorSource = "Zelk - Copy Hourly Labor Types",
    .keys = {TextKey("CHLT", "getHourlyLaborType")},
    .listRanges = {{"", HighKey(3)}},
    .auditParameters = {{"chlt", "", HighKey(3)}},
    .outputFields = {"chlt", "desc", "perc", "prcs", "thou", "prot.c", "stby.c"},
    .fields = {{"chlt", "getHourlyLaborType"},
               {"DSCA", "getDescription"},
               {"thou", "getTypeOfHour"},
               {"PERC", "getSurchargePercentage", Rounded(2)},
               {"prcs", "getSurchargePercentageForSalesRate", Rounded(2)},
               {"protc", "getPriorityOvertime"},
               {"stbyc", "getStandby"}},
};

}  // namespace

void CopyHourlyLaborTypes(const CopyContext& context) { CopyTable(context, kHourlyLaborTypes); }

}  // namespace datacopy
