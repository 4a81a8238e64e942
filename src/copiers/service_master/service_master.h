// The copiers of the service organisation: areas, employees, centers, items and their codes.
#pragma once

#include "copiers/common_algorithm/copy_context.h"

namespace datacopy {

void CopyDistanceZones(const CopyContext& context);
void CopyHourlyLaborTypes(const CopyContext& context);
void CopyPaymentModes(const CopyContext& context);
void CopyPriorities(const CopyContext& context);
void CopyServiceAreas(const CopyContext& context);
void CopyServiceCars(const CopyContext& context);
void CopyServiceCenters(const CopyContext& context);
void CopyServiceEmployees(const CopyContext& context);
void CopyServiceItemData(const CopyContext& context);
void CopyServiceKits(const CopyContext& context);
void CopyServiceTypes(const CopyContext& context);
void CopyTasks(const CopyContext& context);
void CopyZoneClasses(const CopyContext& context);

}  // namespace datacopy
