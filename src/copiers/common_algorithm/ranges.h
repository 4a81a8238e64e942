// The from-to pairs by which a copy selects records and changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "erp/dates.h"
#include "platform/erp.h"

namespace datacopy {

// The top of a range of texts of that width.
inline std::string HighKey(std::size_t width) {
  std::string key(width, '\x7F');
  return key;
}

struct Range {
  Value from;
  Value to;
};

// The pairs as the arguments of a list call.
inline ErpArguments ListArguments(const std::vector<Range>& ranges) {
  ErpArguments arguments;
  for (const auto& range : ranges) {
    arguments.insert(arguments.end(), {range.from, range.to});
  }
  return arguments;
}

struct AuditParameter {
  std::string_view fieldName;
  Value from;
  Value to;
  bool takesBackendDates = false;
};

// A date from the earliest to the latest that the ERP's backend knows, asked when the copy starts.
inline AuditParameter AllBackendDates(std::string_view fieldName) {
  return {.fieldName = fieldName, .takesBackendDates = true};
}

}  // namespace datacopy
