#pragma once

#include <string>

#include "job/data_copy_handler.h"
#include "platform/platform.h"

namespace datacopy {

// Runs the job that the command line describes. Never throws, and keeps nothing between calls.
ExitCode Main(const std::string& commandLine, const Platform& platform);

}  // namespace datacopy
