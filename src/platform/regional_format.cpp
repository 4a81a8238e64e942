#include "platform/regional_format.h"

#include <langinfo.h>

#include <array>
#include <clocale>
#include <ctime>

namespace datacopy {
namespace {

std::string Format(const DateTime& date, const char* format) {
  auto fields = ToCalendarFields(date);
  timegm(&fields);      // Fills in the weekday, which some locales show.
  fields.tm_zone = "";  // Others show a zone, which a DateTime does not have.
  fields.tm_isdst = -1;
  std::array<char, 128> text{};
  return {text.data(), std::strftime(text.data(), text.size(), format, &fields)};
}

}  // namespace

void AdoptRegionalFormats() {
  // One by one: a locale that is not installed leaves only its own category at the default.
  std::setlocale(LC_NUMERIC, "");
  std::setlocale(LC_TIME, "");
}

std::string DecimalSeparator() { return nl_langinfo(RADIXCHAR); }

std::string RegionalDate(const DateTime& date) { return Format(date, "%x"); }

std::string RegionalTime(const DateTime& date) { return Format(date, "%X"); }

}  // namespace datacopy
