#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "erp/closing_manager.h"
#include "platform/erp.h"
#include "support/data_log.h"
#include "support/messages.h"

namespace datacopy {

enum class SessionUse { Register, StayOutside };

struct StringDates {
  std::string min;
  std::string max;
};

// The ERP as it is reached through one company's bus component.
class ErpCompany {
 public:
  // `session` is null when the run has none.
  ErpCompany(Erp& erp, ErpUserSession* session, std::string busComponent, DataLog& log,
             Messages& messages);

  // Asks the directory service. A failure is logged and thrown.
  Integer GetCompanyNumber();

  // Creates the manager, registers it with the session and initialises it.
  std::unique_ptr<ErpManager> OpenManager(std::string_view identifier,
                                          SessionUse use = SessionUse::Register);

  // The same into `holder`, which has the manager from its creation on, so that one whose
  // registration or initialisation fails is closed as well.
  ClosingManager& OpenManager(std::string_view identifier, SessionUse use,
                              std::optional<ClosingManager>& holder);

  // The backend's earliest and latest date. A failure is only logged; what was not read is empty.
  StringDates CalculateMinMaxStringDates();

  // Returns once what the ERP was writing when it was called is written.
  void WaitForWritesInProgress();

 private:
  void RegisterAndInitialize(ErpManager& manager, SessionUse use);

  Erp& erp_;
  ErpUserSession* ErpSession;
  std::string busComponent_;
  DataLog& log_;
  Messages& messages_;
};

}  // namespace datacopy
