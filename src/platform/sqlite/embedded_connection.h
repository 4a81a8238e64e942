#pragma once

#include <memory>
#include <string>

#include "platform/database.h"

namespace datacopy {

// Opens an existing SQLite file as a database that takes the statements of both platforms.
std::unique_ptr<Connection> OpenEmbeddedConnection(const std::string& path);

}  // namespace datacopy
