/*
 * Appends a failure to the log as a dated heading and a line with the error's number and
 * description, and turns to a message box when the append fails.
 */
#include "support/startup_error_log.h"

#include "platform/error.h"
#include "support/log_text.h"

namespace datacopy {
namespace {

std::string ErrorLine(const std::exception& failure) {
  const auto error = Error::From(failure);
  return "Error is - " + std::to_string(error.Number()) + ": " + error.Description();
}

}  // namespace

void StartupErrorLog::WriteStartupErrorLog(const std::string& directory,
                                           const std::exception& failure) {
  const auto entry = DateLine(messages_, platform_.clock) + messages_.GetText("SLBL0374") +
                     kLineBreak + ErrorLine(failure) + kLineBreak;
  try {
    platform_.files.AppendToFile(LogPath(directory, "zUZOzAROduv.log"), entry);
  } catch (const Error& logFailure) {
    platform_.process.ShowMessageBox(logFailure.Description());
  }
}

void StartupErrorLog::ReportEndOfRun(const std::string& directory, const std::exception& failure) {
  // The entry is tried before the box is shown. If it cannot be written, two boxes appear, the one
  // about the log first.
  WriteStartupErrorLog(directory, failure);
  platform_.process.ShowMessageBox(ErrorLine(failure));
}

}  // namespace datacopy
