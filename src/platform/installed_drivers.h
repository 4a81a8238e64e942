#pragma once

#include "platform/database.h"

namespace datacopy {

// Gives "Provider=SQLite;Data Source=<file>" to the embedded driver, and any other connection
// string, unchanged, to the ODBC driver manager.
class InstalledDrivers final : public DatabaseProvider {
 public:
  std::unique_ptr<Connection> Open(const std::string& connectionString, Timeouts timeouts) override;
};

}  // namespace datacopy
