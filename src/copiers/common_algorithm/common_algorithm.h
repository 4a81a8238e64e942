// The copier that is built from the common steps alone, and the model for the others.
#pragma once

#include "copiers/common_algorithm/copy_context.h"

namespace datacopy {

void CopyLaborRates(const CopyContext& context);

}  // namespace datacopy
