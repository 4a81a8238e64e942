// The copiers of service knowledge: activities, measurements, problems and solutions.
#pragma once

#include "copiers/common_algorithm/copy_context.h"

namespace datacopy {

void CopyLaborRequirementsByReferenceActivity(const CopyContext& context);
void CopyMaterialRequirementsByReferenceActivity(const CopyContext& context);
void CopyMeasurementTypes(const CopyContext& context);
void CopyOtherRequirementsByReferenceActivity(const CopyContext& context);
void CopyProblems(const CopyContext& context);
void CopyProblemsByObjectGroup(const CopyContext& context);
void CopyReferenceActivities(const CopyContext& context);
void CopySolutions(const CopyContext& context);
void CopySolutionsByObjectGroup(const CopyContext& context);
void CopyUnitsOfMeasurement(const CopyContext& context);

}  // namespace datacopy
