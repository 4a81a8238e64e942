#pragma once

#include "job/run_state.h"

namespace datacopy {

// Reads the product's tables, those of the table group when one is given, over a connection of its
// own. Throws when that fails or finds none.
TableInfo LoadTableList(const Platform& platform, Messages& messages, const JobSettings& settings);

}  // namespace datacopy
