#pragma once

#include <memory>
#include <string>

#include "platform/erp.h"

namespace datacopy {

// The user session that adapters above version 2.3 need; null for an older one. Throws when the
// version cannot be read or the session cannot be made.
std::unique_ptr<ErpUserSession> OpenErpSession(Erp& erp, const std::string& busComponent);

}  // namespace datacopy
