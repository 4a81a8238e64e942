// Distance zones: their codes and descriptions.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/service_master/service_master.h"

namespace datacopy {
namespace {

const TableDescriptor kDistanceZones{
    .manager = "Q71vZelktsmdmDistanceZones.DistanceZonesManager",
    .businessObject = "Q71vZelktsmdmDistanceZones.DistanceZones",
    .titleKey = "STIT0044",
    .errorSource = "Zelk - Copy Distance Zones",
    .keys = {TextKey("CZON", "getDistanceZone")},
    .listRanges = {{"", HighKey(3)}},
    .auditParameters = {{"czon", "", HighKey(3)}},
    .outputFields = {"czon", "desc"},
    .fields = {{"CZON", "getDistanceZone"}, {"DSCA", "getDescription"}},
};

}  // namespace

void CopyDistanceZones(const CopyContext& context) { CopyTable(context, kDistanceZones); }

}  // namespace datacopy
