#include "platform/connection_string.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace datacopy {
namespace {

// Takes the text before the next `mark`, and the mark, off the front.
std::string_view TakeUntil(std::string_view& text, char mark) {
  const auto taken = text.substr(0, text.find(mark));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

std::string TakeValue(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  if (text.find_first_of("{\"'") != 0) {
    return Trim(TakeUntil(text, ';'));
  }
  const char closing = text.front() == '{' ? '}' : text.front();
  text.remove_prefix(1);
  std::string value(TakeUntil(text, closing));
  while (text.starts_with(closing)) {
    text.remove_prefix(1);
    value += closing;
    value += TakeUntil(text, closing);
  }
  TakeUntil(text, ';');
  return value;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ConnectionStringEntries(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> entries;
  while (!text.empty()) {
    auto keyword = ToLower(Trim(TakeUntil(text, '='), " ;"));
    entries.emplace_back(std::move(keyword), TakeValue(text));
  }
  return entries;
}

std::map<std::string, std::string> ParseConnectionString(std::string_view text) {
  std::map<std::string, std::string> values;
  for (auto& [keyword, value] : ConnectionStringEntries(text)) {
    values.emplace(std::move(keyword), std::move(value));
  }
  return values;
}

}  // namespace datacopy
