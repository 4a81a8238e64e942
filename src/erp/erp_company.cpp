#include "erp/erp_company.h"

#include <utility>

#include "support/numbers.h"

namespace datacopy {

ErpCompany::ErpCompany(Erp& erp, ErpUserSession* session, std::string busComponent, DataLog& log,
                       Messages& messages)
    : erp_(erp),
      ErpSession(session),
      busComponent_(std::move(busComponent)),
      log_(log),
      messages_(messages) {}

Integer ErpCompany::GetCompanyNumber() {
  try {
    const auto value = erp_.GetAttributeValue(busComponent_, "companynumber");
    return ToWhole<Integer>(RequireNumber(value, "The company number"));
  } catch (const std::exception& failure) {
    throw log_.Escalate(failure, "Zelk - Get Company Number", messages_.GetText("SLBL0378"));
  }
}

std::unique_ptr<ErpManager> ErpCompany::OpenManager(std::string_view identifier, SessionUse use) {
  auto manager = erp_.CreateManager(identifier);
  RegisterAndInitialize(*manager, use);
  return manager;
}

ClosingManager& ErpCompany::OpenManager(std::string_view identifier, SessionUse use,
                                        std::optional<ClosingManager>& holder) {
  auto& manager = holder.emplace(erp_.CreateManager(identifier));
  RegisterAndInitialize(*manager, use);
  return manager;
}

void ErpCompany::RegisterAndInitialize(ErpManager& manager, SessionUse use) {
  if (ErpSession != nullptr && use == SessionUse::Register) {
    ErpSession->AddManager(manager);
  }
  manager.Initialize(busComponent_);
}

void ErpCompany::WaitForWritesInProgress() { erp_.WaitForWritesInProgress(busComponent_); }

StringDates ErpCompany::CalculateMinMaxStringDates() {
  StringDates dates;
  try {
    const auto backend = erp_.GetBackendDates(busComponent_);
    dates.min = backend->GetMinDate();
    dates.max = backend->GetMaxDate();
  } catch (const std::exception& failure) {
    log_.WriteErrorLog(failure);
  }
  return dates;
}

}  // namespace datacopy
