#pragma once

#include <memory>
#include <string>

#include "platform/database.h"

namespace datacopy {

// Connects through the ODBC driver manager. The connection string and every statement go unchanged.
std::unique_ptr<Connection> OpenOdbcConnection(const std::string& connectionString,
                                               Timeouts timeouts);

}  // namespace datacopy
