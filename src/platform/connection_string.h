#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datacopy {

// The keywords and values of "keyword=value;...", in their order and with each keyword lower-cased.
// A keyword may repeat. A value may stand in braces, double quotes or apostrophes, with the closing
// mark doubled inside it.
std::vector<std::pair<std::string, std::string>> ConnectionStringEntries(std::string_view text);

// The same by keyword; of a repeated keyword, the first value.
std::map<std::string, std::string> ParseConnectionString(std::string_view text);

}  // namespace datacopy
