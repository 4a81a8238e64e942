#pragma once

#include <map>
#include <string>
#include <string_view>

namespace datacopy {

// The values of "keyword=value;..." by lower-cased keyword. A value may stand in braces, double
// quotes or apostrophes, with the closing mark doubled inside it.
std::map<std::string, std::string> ParseConnectionString(std::string_view text);

}  // namespace datacopy
