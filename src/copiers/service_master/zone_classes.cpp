// Zone classes: the call-out charge of a distance zone up to a distance, from a date on. This
// component gives and takes its dates as texts.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kZoneClasses{
    .manager = "Q71vZelktsmdmZoneClasses.ZoneClassesManager",
    .businessObject = "Q71vZelktsmdmZoneClasses.ZoneClasses",
    .titleKey = "STIT0045",
    .errorSource = "Zelk - Copy Zone Classes",
    .keys = {TextKey("CZON", "getDistanceZone"), NumberKey("DIST", "getDistanceUpto"),
             TextKey("EFDT", "getEffectiveDate")},
    .listRanges = {{"", HighKey(3)}, {0.0, 999999.99}, {MinStringDate, MaxStringDate}},
    .auditParameters = {{"czon", "", HighKey(3)},
                        {"dist", 0.0, 99999.99},
                        {"efdt", MinStringDate, MaxStringDate}},
    .outputFields = {"czon", "dist", "efdt", "ccha", "ccur"},
    .fields = {{"CZON", "getDistanceZone"},
               {"DIST", "getDistanceUpto"},
               {"EFDT", "getEffectiveDate"},
               {"CCHA", "getCallOutCharge"},
               {"CCur", "getCurrency"}},
};

}  // namespace

void CopyZoneClasses(const CopyContext& context) { CopyTable(context, kZoneClasses); }

}  // namespace datacopy
