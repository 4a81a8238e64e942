#include "job/data_copy_handler.h"

#include "job/data_copy.h"

namespace datacopy {
namespace {

constexpr int kNoInstance = 100;

}  // namespace

ExitCode clsDataCopyHandler::HandleDataCopy() {
  try {
    if (!run_.settings.StandaloneMode) {
      ObtainInstance();
    }
    clsDataCopy DataCopyJob(run_, *this);
    if (run_.settings.TableID == kAllTablesId) {
      DataCopyJob.CopyAllTables();
    } else {
      DataCopyJob.StartDataCopy();
    }
    return outcome_;
  } catch (const std::exception& failure) {
    run_.startupLog.ReportEndOfRun(run_.settings.LogDirectory, failure);
    return ExitCode::RunFailed;
  }
}

void clsDataCopyHandler::DataCopyStarted(const DateTime& time, int tableId) {
  if (InstanceHandler) {
    InstanceHandler->writeToMessageBox(time, TableMessage("SLBL0009", tableId));
    InstanceHandler->UpdateSyncStatus(tableId, SyncStatus::Started);
    ReportTableStatus(tableId, TableStatus::Started);
  }
}

void clsDataCopyHandler::DataCopyError(const DateTime& time, int tableId, int number,
                                       const std::string& message) {
  outcome_ = ExitCode::TableFailed;
  if (InstanceHandler) {
    InstanceHandler->writeToMessageBox(time, TableMessage("SLBL0006", tableId));
    InstanceHandler->WriteToAlertBox(
        time, run_.messages.GetText("SLBL0133", {run_.tableInfo.GetTableName(tableId),
                                                 std::to_string(number), message}));
    InstanceHandler->UpdateSyncStatus(tableId, SyncStatus::Failed);
    ReportTableStatus(tableId, TableStatus::Failed);
  }
}

void clsDataCopyHandler::DataCopyComplete(const DateTime& time, int tableId,
                                          const CopyCounts& counts) {
  if (InstanceHandler) {
    const std::vector numbers{std::to_string(counts.InsertedCount),
                              std::to_string(counts.UpdatedCount),
                              std::to_string(counts.DeletedCount)};
    InstanceHandler->writeToMessageBox(time, TableMessage("SLBL0010", tableId, numbers));
    InstanceHandler->UpdateSyncStatus(tableId, SyncStatus::Complete);
    ReportTableStatus(tableId, TableStatus::Complete);
  }
}

void clsDataCopyHandler::DataCopyAlreadyInProgress(const DateTime& time, int tableId) {
  if (outcome_ == ExitCode::Success) {
    outcome_ = ExitCode::TableInUse;
  }
  if (InstanceHandler) {
    InstanceHandler->writeToMessageBox(time, TableMessage("SLBL0007", tableId));
    ReportTableStatus(tableId, TableStatus::InUse);
  }
}

void clsDataCopyHandler::DataCopydone() { InstanceHandler.reset(); }

void clsDataCopyHandler::ObtainInstance() {
  InstanceHandler = run_.platform.instances.getInstance(run_.settings.InstanceNumber);
  if (!InstanceHandler) {
    throw Error(kNoInstance, "Handle Data Copy", run_.messages.GetText("SLBL0120"));
  }
}

std::string clsDataCopyHandler::TableMessage(const char* key, int tableId,
                                             std::vector<std::string> details) const {
  details.insert(details.begin(),
                 {run_.tableInfo.GetTableText(tableId), run_.tableInfo.GetErpTableId(tableId)});
  return run_.messages.GetText(key, details);
}

void clsDataCopyHandler::ReportTableStatus(int tableId, TableStatus status) {
  if (run_.settings.TableStatusEnabled) {
    InstanceHandler->UpdateStatusByTable(run_.settings.StatusJobNumber, tableId, status, "");
  }
}

}  // namespace datacopy
