#pragma once

#include <memory>
#include <utility>

#include "platform/erp.h"

namespace datacopy {

// Owns a manager that is closed on every way out.
class ClosingManager {
 public:
  explicit ClosingManager(std::unique_ptr<ErpManager> manager) : manager_(std::move(manager)) {}
  ClosingManager(const ClosingManager&) = delete;
  ClosingManager& operator=(const ClosingManager&) = delete;

  ~ClosingManager() {
    try {
      Close();
    } catch (const std::exception&) {
      // The copy has failed already, and that first failure is the one to report.
    }
  }

  ErpManager& operator*() const { return *manager_; }
  ErpManager* operator->() const { return manager_.get(); }

  // Ends a copy that succeeded. Throws when the manager cannot be closed.
  void Close() {
    if (std::exchange(isOpen_, false)) {
      manager_->Close();
    }
  }

 private:
  std::unique_ptr<ErpManager> manager_;
  bool isOpen_ = true;
};

}  // namespace datacopy
