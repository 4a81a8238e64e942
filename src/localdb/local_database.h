#pragma once

#include <memory>
#include <string>

#include "localdb/sql_text.h"
#include "platform/database.h"
#include "support/data_log.h"

namespace datacopy {

struct DatabaseAddress {
  std::string ConnString;
  std::string DBName;  // The database on SQL Server, the schema on Oracle; blank for the default.
  DatabasePlatform platform = DatabasePlatform::SqlServer;
};

// Connects and sets the session up for its platform. Throws when that fails, and for a schema name
// that is not one identifier.
std::unique_ptr<Connection> OpenLocalDatabase(DatabaseProvider& provider,
                                              const DatabaseAddress& address, Timeouts timeouts);

// A failure to close is only logged.
void CloseLocalDatabase(Connection& connection, DataLog& log);

}  // namespace datacopy
