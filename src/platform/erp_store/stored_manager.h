#pragma once

#include <memory>
#include <string_view>

#include "platform/erp.h"

namespace datacopy {

class OpenStores;

// The manager of that identifier in the store that it is initialised with, which it opens among
// `stores`. `Initialize` throws when the store's catalogue does not name it.
std::unique_ptr<ErpManager> CreateStoredManager(std::string_view identifier,
                                                std::shared_ptr<OpenStores> stores);

}  // namespace datacopy
