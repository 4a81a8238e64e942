#pragma once

#include <string_view>

#include "copiers/common_algorithm/copy_context.h"

namespace datacopy {

// The copier of a table name in any mix of cases, or null when there is none.
const Copier* FindCopier(std::string_view tableName);

}  // namespace datacopy
