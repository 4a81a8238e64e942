#pragma once

#include <optional>
#include <string>

#include "localdb/sql_text.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "support/data_log.h"
#include "support/messages.h"

namespace datacopy {

// Why a table was not copied: another job holds a table that its copy needs. It is no failure: the
// job logs it and reports its own table in use.
Error TableInUse(const std::string& description);

// What the row that the first setting of a table's flag adds holds as last-update time.
enum class AddedLUTM { TodayAtMidnight, None };

// What the job keeps about each table in `tstables`. Each write adds the table's row when it is
// missing, and each operation throws when it fails, unless it says otherwise.
class Bookkeeping {
 public:
  Bookkeeping(Connection& connection, SqlText sql, const Clock& clock, DataLog& log,
              Messages& messages);

  bool IsTableInUse(const std::string& table);

  // Tests and sets the flag in one step. False when another job holds it.
  [[nodiscard]] bool SetTableInUse(const std::string& table,
                                   AddedLUTM added = AddedLUTM::TodayAtMidnight);
  void ClearTableInUse(const std::string& table);

  // The instant up to which the table is current; 1 January 1970 when it was never copied.
  JavaDate GetTableLUTM(const std::string& table);

  // The same, but none when the table has no row or no date in it.
  std::optional<JavaDate> FindTableLUTM(const std::string& table);

  // 1 January 1970 at the current time of day: the last-update time of a table never copied.
  JavaDate NeverCopied() const;

  void SetTableLUTM(const std::string& table, const std::string& dateExpression);

  // 0 when the table has none.
  Long GetFilterFlag(const std::string& table);

  // A failure is only logged.
  void UpdateTableStatistics(const std::string& table);

 private:
  bool TakeFlag(const std::string& table);
  bool AddTakenRow(const std::string& table, AddedLUTM added);
  bool HasRow(const std::string& table);
  std::string WhereTable(const std::string& table) const;
  std::string MidnightLiteral() const;
  Value ReadField(const std::string& table, const char* column);
  Long ReadFlag(const std::string& table, const char* column, const char* failureKey);

  Connection& connection_;
  SqlText sql_;
  const Clock& clock_;
  DataLog& log_;
  Messages& messages_;
};

// The flag of a table besides the one that the job copies, held for part of that copy. It is
// cleared once: by the first `Release`, or else when it ends, where a failure goes unreported.
class HeldFlag {
 public:
  // Tests and sets the flag; `IsHeld` tells whether it was free. A row that this adds holds no
  // last-update time, so that the table's next copy still reads its whole trail.
  HeldFlag(Bookkeeping& bookkeeping, std::string table);
  HeldFlag(const HeldFlag&) = delete;
  HeldFlag& operator=(const HeldFlag&) = delete;
  ~HeldFlag();

  bool IsHeld() const { return isHeld_; }
  const std::string& Table() const { return table_; }

  // Clears the flag, unless it is cleared already. A failure is thrown, and not tried again.
  void Release();

 private:
  Bookkeeping& bookkeeping_;
  std::string table_;
  bool isHeld_;
};

}  // namespace datacopy
