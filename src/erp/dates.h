#pragma once

#include <optional>
#include <string>

#include "platform/value.h"

namespace datacopy {

// The whole-range bounds of a date, as ERP dates and as texts.
inline constexpr JavaDate MinJavaDate{std::chrono::seconds{0}};
inline constexpr JavaDate MaxJavaDate{std::chrono::seconds{0x7FFFFFFF}};
inline constexpr const char* MinStringDate = "1970-01-01 00:00:00";
inline constexpr const char* MaxStringDate = "2038-01-19 03:14:07";

// The UTC text "yyyy-mm-dd hh:mm:ss" of an ERP date. Nothing for a null date, or what is no date.
std::optional<std::string> JavaDateToDbString(const Value& date);

// The same, with the empty text for nothing.
std::string GetDbDateString(const Value& date);

}  // namespace datacopy
