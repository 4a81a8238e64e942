#pragma once

#include "platform/clock.h"
#include "platform/database.h"
#include "platform/erp.h"
#include "platform/file_system.h"
#include "platform/instance_handler.h"
#include "platform/process.h"

namespace datacopy {

// Everything outside the job. A test replaces or wraps any part of it.
struct Platform {
  Clock& clock;
  FileSystem& files;
  DatabaseProvider& databases;
  Erp& erp;
  InstanceHandle& instances;
  Process& process;
};

}  // namespace datacopy
