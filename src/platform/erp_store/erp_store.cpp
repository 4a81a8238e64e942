#include "platform/erp_store/erp_store.h"

#include <utility>

#include "platform/erp_store/catalogue.h"
#include "platform/erp_store/stored_manager.h"

namespace datacopy {
namespace {

class StoredSession final : public ErpUserSession {
 public:
  // A file has no login for its managers to share.
  void AddManager(ErpManager& /*manager*/) override {}
};

class StoredBackendDates final : public BackendDates {
 public:
  explicit StoredBackendDates(std::shared_ptr<Catalogue> catalogue)
      : catalogue_(std::move(catalogue)) {}
  std::string GetMinDate() override { return catalogue_->Setting("mindate"); }
  std::string GetMaxDate() override { return catalogue_->Setting("maxdate"); }

 private:
  std::shared_ptr<Catalogue> catalogue_;
};

}  // namespace

ErpStore::ErpStore() : stores_(std::make_shared<OpenStores>()) {}

std::string ErpStore::GetAdapterVersion(const std::string& busComponent) {
  return stores_->Open(busComponent)->Setting("adapterversion");
}

std::unique_ptr<ErpUserSession> ErpStore::CreateUserSession() {
  return std::make_unique<StoredSession>();
}

std::string ErpStore::GetAttributeValue(const std::string& busComponent,
                                        const std::string& attribute) {
  return stores_->Open(busComponent)->Setting(attribute);
}

std::unique_ptr<BackendDates> ErpStore::GetBackendDates(const std::string& busComponent) {
  return std::make_unique<StoredBackendDates>(stores_->Open(busComponent));
}

std::unique_ptr<ErpManager> ErpStore::CreateManager(std::string_view identifier) {
  return CreateStoredManager(identifier, stores_);
}

void ErpStore::WaitForWritesInProgress(const std::string& busComponent) {
  stores_->Open(busComponent)->File().WaitForTheWriteInProgress();
}

}  // namespace datacopy
