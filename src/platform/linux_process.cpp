#include "platform/linux_process.h"

#include <sys/prctl.h>

#include <csignal>
#include <filesystem>
#include <iostream>

namespace datacopy {

LinuxProcess::LinuxProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

std::string LinuxProcess::ProgramDirectory() {
  std::error_code failure;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", failure);
  return failure ? "." : program.parent_path().string();
}

void LinuxProcess::SetTitle(const std::string& title) { prctl(PR_SET_NAME, title.c_str()); }

void LinuxProcess::ShowMessageBox(const std::string& text) { std::cerr << text + "\n"; }

}  // namespace datacopy
