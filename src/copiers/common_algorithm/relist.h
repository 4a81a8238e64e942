// An audit object carries only the output fields. A re-list asks the manager for the complete
// record.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "copiers/common_algorithm/ranges.h"
#include "platform/erp.h"

namespace datacopy {

// Gives the complete record, or null when the ERP no longer has it.
using Relist = std::function<ErpRecord(ErpManager& manager, const ErpBusinessObject& changed)>;

// Each of these takes the getters of the call's selection fields, in the call's order. A result
// without elements means "not found" for all of them.

// Through `List`, where no object is a failure.
Relist RelistExpectingList(std::vector<std::string_view> getters);

// Through `List`, where no object also means "not found".
Relist RelistIfListed(std::vector<std::string_view> getters);

// Through a paged call for one record, where no object also means "not found".
Relist RelistByPage(std::string_view call, std::vector<std::string_view> getters);

// For each getter the range that holds just the record's own value.
std::vector<Range> OwnRanges(const ErpBusinessObject& record,
                             const std::vector<std::string_view>& getters);

// The first record that `List` gives, or null. Throws when the call gives no object.
ErpRecord FirstListed(ErpManager& manager, const std::vector<Range>& ranges);

}  // namespace datacopy
