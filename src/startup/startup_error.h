#pragma once

#include <string>

#include "platform/error.h"
#include "support/log_text.h"
#include "support/messages.h"

namespace datacopy {

// A reason not to start, followed by the line that says that nothing was copied.
inline Error StartupError(Messages& messages, int number, const std::string& reason,
                          const std::string& source = "iTov Data Copy - Start") {
  return {number, source, reason + kLineBreak + messages.GetText("SLBL0026")};
}

}  // namespace datacopy
