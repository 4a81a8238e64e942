// The user's regional formats: those of the process's locale.
#pragma once

#include <string>

#include "platform/date_time.h"

namespace datacopy {

// Takes the formats of numbers and dates from the environment (LC_*).
void AdoptRegionalFormats();

std::string DecimalSeparator();
std::string RegionalDate(const DateTime& date);
std::string RegionalTime(const DateTime& date);

}  // namespace datacopy
