// The one place that picks the real platform.
#include <algorithm>
#include <iostream>

#include "platform/erp_store/erp_store.h"
#include "platform/installed_drivers.h"
#include "platform/instance_recorder.h"
#include "platform/linux_process.h"
#include "platform/posix_file_system.h"
#include "platform/regional_format.h"
#include "platform/text.h"
#include "startup/run.h"

int main(int argc, char** argv) {
  using namespace datacopy;
  AdoptRegionalFormats();
  SystemClock clock;
  PosixFileSystem files;
  InstalledDrivers databases;
  ErpStore erp;
  InstanceRecorder instances(std::cout);
  LinuxProcess process;
  // Skips the program's name, and takes an empty range when argc is 0. Joining with a blank puts
  // together a command line that the shell has split at its blanks, so an unquoted A{}B C arrives
  // as one string.
  const auto commandLine = Join({argv + std::min(argc, 1), argv + argc}, " ");
  return static_cast<int>(Main(commandLine, {clock, files, databases, erp, instances, process}));
}
