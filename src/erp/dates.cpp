#include "erp/dates.h"

namespace datacopy {

std::optional<std::string> JavaDateToDbString(const Value& date) {
  const auto* javaDate = std::get_if<JavaDate>(&date);
  if (javaDate == nullptr || javaDate->IsNullDate()) {
    return std::nullopt;
  }
  return FormatDbDateTime(javaDate->Utc());
}

std::string GetDbDateString(const Value& date) { return JavaDateToDbString(date).value_or(""); }

}  // namespace datacopy
