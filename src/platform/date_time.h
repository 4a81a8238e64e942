#pragma once

#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace datacopy {

// A calendar date and a time of day in no particular zone, as a date column holds them.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  bool operator==(const DateTime&) const = default;
};

// The date as the C library takes it, with daylight saving unknown.
std::tm ToCalendarFields(const DateTime& date);

// "yyyy-mm-dd hh:mm:ss".
std::string FormatDbDateTime(const DateTime& date);

// "hh:mm:ss".
std::string FormatTimeOfDay(const DateTime& date);

// Reads "yyyy-mm-dd" or "yyyy-mm-dd hh:mm:ss", with blanks around it and without its fraction of a
// second. Gives nothing for any other text, and for a day or time that does not exist.
std::optional<DateTime> ParseDbDateTime(std::string_view text);

}  // namespace datacopy
