#pragma once

#include "platform/process.h"

namespace datacopy {

// The title is the process name, and a message box is a line on standard error.
class LinuxProcess final : public Process {
 public:
  // Makes a write to a closed pipe or past the file size limit fail, instead of ending the process
  // while it holds a table.
  LinuxProcess();

  std::string ProgramDirectory() override;
  void SetTitle(const std::string& title) override;
  void ShowMessageBox(const std::string& text) override;
};

}  // namespace datacopy
