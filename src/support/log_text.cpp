/*
 * Puts together the path of a log file and the dated line for a log entry.
 */
#include "support/log_text.h"

#include <algorithm>

#include "platform/regional_format.h"
#include "platform/text.h"

namespace datacopy {

std::string LogPath(const std::string& logDirectory, std::string fileName) {
  // Keeps the name to one path component: "a/b" becomes "a_b". The directory is not changed this
  // way.
  std::ranges::replace_if(
      fileName,
      [](char character) { return character == '/' || character == '\\' || character == '\0'; },
      '_');
  const bool isWorkingDirectory = IsBlank(logDirectory) || logDirectory == "C:";
  return (isWorkingDirectory ? "." : logDirectory) + "/" + fileName;
}

std::string DateLine(Messages& messages, const Clock& clock) {
  const auto now = clock.GetCurrentJavaDate().Local();
  return messages.GetText("SLBL0143", {RegionalDate(now), RegionalTime(now)}) + kLineBreak;
}

}  // namespace datacopy
