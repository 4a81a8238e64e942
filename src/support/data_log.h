#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "platform/clock.h"
#include "platform/error.h"
#include "platform/file_system.h"
#include "support/messages.h"

namespace datacopy {

struct CopyCounts {
  std::int64_t InsertedCount = 0;
  std::int64_t UpdatedCount = 0;
  std::int64_t DeletedCount = 0;
};

// The log of the table that is being copied, one file per table and day. Each entry is appended
// whole; one that cannot be written throws.
class DataLog {
 public:
  DataLog(FileSystem& files, const Clock& clock, Messages& messages);

  void SelectTable(const std::string& logDirectory, const std::string& tableName);
  const std::string& DataLogPath() const { return path_; }

  // Throws when an entry could not be written. Leaves the log untouched.
  void RequireWritable();

  void WriteErrorLog(const std::exception& failure);
  void WriteCopyCounts(const std::string& tableName, const CopyCounts& counts);

  // Logs the failure and gives the error to throw in its place, whose number is 100 higher.
  [[nodiscard]] Error Escalate(const std::exception& failure, const std::string& source,
                               const std::string& description);

 private:
  FileSystem& files_;
  const Clock& clock_;
  Messages& messages_;
  std::string path_;
  bool ErrorLogHeaderWritten = false;
};

}  // namespace datacopy
