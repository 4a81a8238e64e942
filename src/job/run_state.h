#pragma once

#include <memory>
#include <string>

#include "copiers/common_algorithm/copy_context.h"
#include "job/table_info.h"
#include "localdb/local_database.h"
#include "platform/platform.h"
#include "support/messages.h"
#include "support/startup_error_log.h"

namespace datacopy {

// What the command line asks for.
struct JobSettings {
  DatabaseAddress database;
  Integer TableID = 0;
  SyncMethod syncMethod = SyncMethod::Full;
  std::string LogDirectory;
  std::string BusComponent;
  std::string TreeGroupId;

  bool StandaloneMode = false;
  Integer InstanceNumber = 0;
  bool TableStatusEnabled = false;
  Long StatusJobNumber = 0;
};

// What lives for the whole run. Main owns it and passes it on.
struct RunState {
  const Platform& platform;
  Messages& messages;
  StartupErrorLog& startupLog;
  JobSettings settings;
  TableInfo tableInfo;
  std::unique_ptr<ErpUserSession> ErpSession;  // Null when the run has none.
};

}  // namespace datacopy
