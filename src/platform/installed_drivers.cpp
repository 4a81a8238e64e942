#include "platform/installed_drivers.h"

#include "platform/connection_string.h"
#include "platform/odbc/odbc_connection.h"
#include "platform/sqlite/embedded_connection.h"
#include "platform/text.h"

namespace datacopy {

std::unique_ptr<Connection> InstalledDrivers::Open(const std::string& connectionString,
                                                   Timeouts timeouts) {
  auto values = ParseConnectionString(connectionString);
  if (EqualsIgnoringCase(values["provider"], "SQLite")) {
    return OpenEmbeddedConnection(values["data source"]);
  }
  return OpenOdbcConnection(connectionString, timeouts);
}

}  // namespace datacopy
