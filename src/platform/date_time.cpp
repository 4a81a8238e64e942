#include "platform/date_time.h"

#include <algorithm>

#include "platform/text.h"

namespace datacopy {
namespace {

std::string PadLeftZeros(int value, std::size_t width) {
  const auto digits = std::to_string(value);
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// In the pattern a "9" stands for any digit.
bool HasPattern(std::string_view text, std::string_view pattern) {
  return std::ranges::equal(text, pattern, [](char character, char wanted) {
    return wanted == '9' ? IsDigit(character) : character == wanted;
  });
}

bool IsFractionOrEmpty(std::string_view text) {
  return text.empty() || (text.front() == '.' && std::ranges::all_of(text.substr(1), IsDigit));
}

bool Exists(const DateTime& date) {
  const auto day = std::chrono::year{date.year} / date.month / date.day;
  return day.ok() && date.hours < 24 && date.minutes < 60 && date.seconds < 60;
}

}  // namespace

std::tm ToCalendarFields(const DateTime& date) {
  std::tm fields{};
  fields.tm_year = date.year - 1900;
  fields.tm_mon = date.month - 1;
  fields.tm_mday = date.day;
  fields.tm_hour = date.hours;
  fields.tm_min = date.minutes;
  fields.tm_sec = date.seconds;
  fields.tm_isdst = -1;
  return fields;
}

std::string FormatDbDateTime(const DateTime& date) {
  return PadLeftZeros(date.year, 4) + "-" + PadLeftZeros(date.month, 2) + "-" +
         PadLeftZeros(date.day, 2) + " " + FormatTimeOfDay(date);
}

std::string FormatTimeOfDay(const DateTime& date) {
  return PadLeftZeros(date.hours, 2) + ":" + PadLeftZeros(date.minutes, 2) + ":" +
         PadLeftZeros(date.seconds, 2);
}

std::optional<DateTime> ParseDbDateTime(std::string_view text) {
  constexpr std::string_view kPattern = "9999-99-99 99:99:99";
  auto whole = Trim(text);
  if (HasPattern(whole, "9999-99-99")) {
    whole += " 00:00:00";
  }
  if (!HasPattern(whole.substr(0, kPattern.size()), kPattern) ||
      !IsFractionOrEmpty(whole.substr(kPattern.size()))) {
    return std::nullopt;
  }
  const auto number = [&](std::size_t at, std::size_t digits) {
    return std::stoi(whole.substr(at, digits));
  };
  const DateTime date{number(0, 4),  number(5, 2),  number(8, 2),
                      number(11, 2), number(14, 2), number(17, 2)};
  return Exists(date) ? std::optional(date) : std::nullopt;
}

}  // namespace datacopy
