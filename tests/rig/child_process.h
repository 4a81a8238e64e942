#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace datacopy::rig {

struct ProcessResult {
  int exitCode = 0;  // 128 plus the signal for a process that was killed.
  std::string output;
  std::string errors;
};

// A program that runs in a folder, with further "NAME=value" variables in its environment.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& command, const std::filesystem::path& folder,
               const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  ProcessResult Wait();
  ProcessResult Kill();

 private:
  pid_t id_ = 0;
  int output_;
  int errors_;
};

}  // namespace datacopy::rig
