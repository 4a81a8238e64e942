#pragma once

#include "platform/erp.h"

namespace datacopy {

// The ERP as one SQLite file per company, whose path is the bus component. It knows no table:
// everything comes from the file's own catalogue (docs/erp-store.md).
class ErpStore final : public Erp {
 public:
  std::string GetAdapterVersion(const std::string& busComponent) override;
  std::unique_ptr<ErpUserSession> CreateUserSession() override;
  std::string GetAttributeValue(const std::string& busComponent,
                                const std::string& attribute) override;
  std::unique_ptr<BackendDates> GetBackendDates(const std::string& busComponent) override;
  std::unique_ptr<ErpManager> CreateManager(std::string_view identifier) override;
};

}  // namespace datacopy
