// What the data log and the start-up error log have in common.
#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "support/messages.h"

namespace datacopy {

inline constexpr const char* kLineBreak = "\r\n";

// A blank directory and "C:" mean the working directory. No name leads out of the directory.
std::string LogPath(const std::string& logDirectory, std::string fileName);

// The line that opens an entry with the current date and time.
std::string DateLine(Messages& messages, const Clock& clock);

}  // namespace datacopy
