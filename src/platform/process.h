#pragma once

#include <string>

namespace datacopy {

// The job's own process. Nothing here throws.
class Process {
 public:
  virtual ~Process() = default;
  virtual std::string ProgramDirectory() = 0;
  virtual void SetTitle(const std::string& title) = 0;

  // A line for whoever watches the job. It waits for nobody.
  virtual void ShowMessageBox(const std::string& text) = 0;
};

}  // namespace datacopy
