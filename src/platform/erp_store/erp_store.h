#pragma once

#include <memory>

#include "platform/erp.h"

namespace datacopy {

class OpenStores;

// The ERP as one SQLite file per company, whose path is the bus component. It knows no table:
// everything comes from the file's own catalogue (docs/erp-store.md).
class ErpStore final : public Erp {
 public:
  ErpStore();

  std::string GetAdapterVersion(const std::string& busComponent) override;
  std::unique_ptr<ErpUserSession> CreateUserSession() override;
  std::string GetAttributeValue(const std::string& busComponent,
                                const std::string& attribute) override;
  std::unique_ptr<BackendDates> GetBackendDates(const std::string& busComponent) override;
  std::unique_ptr<ErpManager> CreateManager(std::string_view identifier) override;

  // Waits for the store's write lock (docs/erp-store.md).
  void WaitForWritesInProgress(const std::string& busComponent) override;

 private:
  // Shared with the managers, which can outlive the store.
  std::shared_ptr<OpenStores> stores_;
};

}  // namespace datacopy
