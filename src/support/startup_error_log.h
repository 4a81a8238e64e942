#pragma once

#include <exception>
#include <string>

#include "platform/platform.h"
#include "support/messages.h"

namespace datacopy {

// The log of the failures that belong to no table. When it cannot be written, a message box says
// so; nothing here throws.
class StartupErrorLog {
 public:
  StartupErrorLog(const Platform& platform, Messages& messages)
      : platform_(platform), messages_(messages) {}

  void WriteStartupErrorLog(const std::string& directory, const std::exception& failure);

  // For a failure that ends the run: the entry's last line is also shown.
  void ReportEndOfRun(const std::string& directory, const std::exception& failure);

 private:
  const Platform& platform_;
  Messages& messages_;
};

}  // namespace datacopy
