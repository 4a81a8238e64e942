// The sibling component that shows a job's progress.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/date_time.h"

namespace datacopy {

enum class SyncStatus { Started = 1, Complete = 2, Failed = 3 };
enum class TableStatus { Started = 2, Complete = 4, InUse = 8, Failed = 16 };

class SyncInstance {
 public:
  virtual ~SyncInstance() = default;
  virtual void writeToMessageBox(const DateTime& time, const std::string& text) = 0;
  virtual void WriteToAlertBox(const DateTime& time, const std::string& text) = 0;
  virtual void UpdateSyncStatus(int tableId, SyncStatus status) = 0;
  virtual void UpdateStatusByTable(std::int32_t statusJobNumber, int tableId, TableStatus status,
                                   const std::string& text) = 0;
};

class InstanceHandle {
 public:
  virtual ~InstanceHandle() = default;

  // Makes the instance the current one and gives its object, or null when there is none.
  virtual std::unique_ptr<SyncInstance> getInstance(std::int16_t instanceNumber) = 0;
};

}  // namespace datacopy
