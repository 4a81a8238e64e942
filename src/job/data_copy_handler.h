#pragma once

#include <memory>
#include <string>
#include <vector>

#include "job/data_copy_events.h"
#include "job/run_state.h"

namespace datacopy {

enum class ExitCode { Success = 0, TableFailed = 1, RunFailed = 2, TableInUse = 3 };

// Runs one job and passes its events on to the instance object, unless the run is standalone.
class clsDataCopyHandler final : private DataCopyEvents {
 public:
  explicit clsDataCopyHandler(const RunState& run) : run_(run) {}

  // Never throws: what ends the job early goes to the start-up error log.
  ExitCode HandleDataCopy();

 private:
  void DataCopyStarted(const DateTime& time, int tableId) override;
  void DataCopyError(const DateTime& time, int tableId, int number,
                     const std::string& message) override;
  void DataCopyComplete(const DateTime& time, int tableId, const CopyCounts& counts) override;
  void DataCopyAlreadyInProgress(const DateTime& time, int tableId) override;
  void DataCopydone() override;

  void ObtainInstance();
  std::string TableMessage(const char* key, int tableId,
                           std::vector<std::string> details = {}) const;
  void ReportTableStatus(int tableId, TableStatus status);

  const RunState& run_;
  std::unique_ptr<SyncInstance> InstanceHandler;
  ExitCode outcome_ = ExitCode::Success;
};

}  // namespace datacopy
