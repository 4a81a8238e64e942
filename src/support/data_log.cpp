/*
 * Builds each log entry as a string and appends it to the file in one call. SelectTable must come
 * first, as it alone sets the path that the others use. Errors and copy counts of a table go to
 * the same file.
 */
#include "support/data_log.h"

#include "platform/regional_format.h"
#include "platform/text.h"
#include "support/log_text.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

std::string ValueLine(const std::vector<std::string>& values) {
  return Join(values, ",") + kLineBreak;
}

}  // namespace

DataLog::DataLog(FileSystem& files, const Clock& clock, Messages& messages)
    : files_(files), clock_(clock), messages_(messages) {}

void DataLog::SelectTable(const std::string& logDirectory, const std::string& tableName) {
  // Takes the part before the blank; its hyphens are dropped below. The path then stays until the
  // next SelectTable, so a copy that runs past midnight keeps its file.
  const auto today = Split(FormatDbDateTime(clock_.GetCurrentJavaDate().Local()), " ").front();
  path_ = LogPath(logDirectory, tableName + "_" + ReplaceAll(today, "-", "") + ".log");
}

void DataLog::RequireWritable() { files_.RequireAppendable(path_); }

void DataLog::WriteErrorLog(const std::exception& failure) {
  const auto error = Error::From(failure);
  std::string entry;
  if (!ErrorLogHeaderWritten) {
    const auto now = clock_.GetCurrentJavaDate().Local();
    entry += ValueLine({Quoted("Date-Time :" + RegionalDate(now) + " : " + RegionalTime(now))});
  }
  for (const auto& [source, number, description] : error.ConnectionErrors()) {
    if (number != 0) {
      entry += ValueLine({Quoted(source), std::to_string(number), Quoted(description)});
    }
  }
  entry += ValueLine({Quoted(error.Source()), Quoted(error.Description())});
  files_.AppendToFile(path_, entry);
  // Set after the append, so that a header which could not be written is tried again with the next
  // failure.
  ErrorLogHeaderWritten = true;
}

void DataLog::WriteCopyCounts(const std::string& tableName, const CopyCounts& counts) {
  const auto countLine = [&](const char* key, std::int64_t count) {
    return ValueLine({Quoted(
        messages_.GetText(key, {tableName + " - " + NumberText(static_cast<double>(count))}))});
  };
  // The inserted count is logged even at 0, the others only above it: 5, 0 and 2 give two count
  // lines.
  auto entry = DateLine(messages_, clock_) + countLine("SLBL0375", counts.InsertedCount);
  if (counts.UpdatedCount > 0) {
    entry += countLine("SLBL0376", counts.UpdatedCount);
  }
  if (counts.DeletedCount > 0) {
    entry += countLine("SLBL0377", counts.DeletedCount);
  }
  files_.AppendToFile(path_, entry);
}

Error DataLog::Escalate(const std::exception& failure, const std::string& source,
                        const std::string& description) {
  // If the log cannot be written, that error leaves here in place of the escalated one.
  WriteErrorLog(failure);
  return {Error::From(failure).Number() + 100, source, description};
}

}  // namespace datacopy
