#pragma once

#include <string>

#include "platform/date_time.h"
#include "support/data_log.h"

namespace datacopy {

// What a job reports while it runs. What a receiver throws travels back into the job.
class DataCopyEvents {
 public:
  virtual ~DataCopyEvents() = default;
  virtual void DataCopyStarted(const DateTime& time, int tableId) = 0;
  virtual void DataCopyError(const DateTime& time, int tableId, int number,
                             const std::string& message) = 0;
  virtual void DataCopyComplete(const DateTime& time, int tableId, const CopyCounts& counts) = 0;
  virtual void DataCopyAlreadyInProgress(const DateTime& time, int tableId) = 0;
  virtual void DataCopydone() = 0;
};

}  // namespace datacopy
