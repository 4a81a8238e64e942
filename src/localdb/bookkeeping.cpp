#include "localdb/bookkeeping.h"

#include <utility>

#include "platform/recordset.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

constexpr const char* kInsertFlagRow = "INSERT INTO tstables(tablename,lutm,in_use, reqd) ";

// Some tools write this date, or an earlier one, for "none".
bool IsAfterDayZero(const DateTime& date) { return FormatDbDateTime(date) > "1899-12-30 00:00:00"; }

}  // namespace

Error TableInUse(const std::string& description) {
  return {0, "Data Copy In Progress", description};
}

Bookkeeping::Bookkeeping(Connection& connection, SqlText sql, const Clock& clock, DataLog& log,
                         Messages& messages)
    : connection_(connection), sql_(sql), clock_(clock), log_(log), messages_(messages) {}

bool Bookkeeping::IsTableInUse(const std::string& table) {
  return ReadFlag(table, "in_use", "SLBL0041") == 1;
}

bool Bookkeeping::SetTableInUse(const std::string& table, AddedLUTM added) {
  if (TakeFlag(table)) {
    return true;
  }
  try {
    return AddTakenRow(table, added);
  } catch (const std::exception&) {
    // A job that started at the same moment added the row first. Its row is like any other now.
    if (!HasRow(table)) {
      throw;
    }
    return TakeFlag(table);
  }
}

void Bookkeeping::ClearTableInUse(const std::string& table) {
  if (connection_.Execute("UPDATE tstables SET in_use = 0" + WhereTable(table)) == 0) {
    connection_.Execute(kInsertFlagRow + ("VALUES(" + sql_.QuoteSql(table)) + "," +
                        MidnightLiteral() + ",0,1)");
  }
}

JavaDate Bookkeeping::GetTableLUTM(const std::string& table) {
  const auto lutm = FindTableLUTM(table);
  return lutm ? *lutm : NeverCopied();
}

std::optional<JavaDate> Bookkeeping::FindTableLUTM(const std::string& table) {
  const auto lutm = DateTimeOf(ReadField(table, "lutm"));
  if (lutm && IsAfterDayZero(*lutm)) {
    return JavaDate::FromUtc(*lutm);
  }
  return std::nullopt;
}

JavaDate Bookkeeping::NeverCopied() const {
  const auto time = clock_.GetCurrentJavaDate().Local();
  return JavaDate::FromLocal({1970, 1, 1, time.hours, time.minutes, time.seconds});
}

void Bookkeeping::SetTableLUTM(const std::string& table, const std::string& dateExpression) {
  if (connection_.Execute("UPDATE tstables SET lutm  = " + dateExpression + WhereTable(table)) ==
      0) {
    connection_.Execute("INSERT INTO tstables(tablename,lutm, reqd, in_use) VALUES(" +
                        sql_.QuoteSql(table) + "," + dateExpression + ", 0, 0)");
  }
}

Long Bookkeeping::GetFilterFlag(const std::string& table) {
  return ReadFlag(table, "FilterFlag", "SLBL0277");
}

void Bookkeeping::UpdateTableStatistics(const std::string& table) {
  try {
    connection_.Execute("UPDATE STATISTICS " + table);
  } catch (const std::exception& failure) {
    log_.WriteErrorLog(failure);
  }
}

bool Bookkeeping::TakeFlag(const std::string& table) {
  return connection_.Execute("UPDATE tstables SET in_use = 1" + WhereTable(table) +
                             " AND (in_use IS NULL OR in_use <> 1)") != 0;
}

// The flag is taken or the row is missing. This adds a row only in the second case.
bool Bookkeeping::AddTakenRow(const std::string& table, AddedLUTM added) {
  const auto lutm = added == AddedLUTM::TodayAtMidnight ? MidnightLiteral() : "NULL";
  return connection_.Execute(kInsertFlagRow + ("SELECT " + sql_.QuoteSql(table)) + "," + lutm +
                             ",1,1 FROM (SELECT COUNT(*) AS n FROM tstables" + WhereTable(table) +
                             ") present WHERE n = 0") != 0;
}

std::string Bookkeeping::WhereTable(const std::string& table) const {
  return " WHERE tablename = " + sql_.QuoteSql(table);
}

std::string Bookkeeping::MidnightLiteral() const {
  const auto today = clock_.GetCurrentJavaDate().Local();
  const auto midnight = FormatDbDateTime({today.year, today.month, today.day});
  return sql_.IsOracle() ? sql_.WrapDateLiteral(midnight) : "'" + midnight + "'";
}

bool Bookkeeping::HasRow(const std::string& table) {
  return Recordset::OpenRows(connection_, "tstables", WhereTable(table)).HasRow();
}

// No value when the table has no row.
Value Bookkeeping::ReadField(const std::string& table, const char* column) {
  const auto row = Recordset::OpenRows(connection_, "tstables", WhereTable(table));
  return row.HasRow() ? row.Field(column) : Value();
}

Long Bookkeeping::ReadFlag(const std::string& table, const char* column, const char* failureKey) {
  try {
    const auto flag = ReadField(table, column);
    return IsNull(flag) ? 0 : ToWhole<Long>(RequireNumber(flag, column));
  } catch (const std::exception& failure) {
    throw log_.Escalate(failure, "Data Copy In Progress", messages_.GetText(failureKey, {table}));
  }
}

HeldFlag::HeldFlag(Bookkeeping& bookkeeping, std::string table)
    : bookkeeping_(bookkeeping),
      table_(std::move(table)),
      isHeld_(bookkeeping_.SetTableInUse(table_, AddedLUTM::None)) {}

HeldFlag::~HeldFlag() {
  try {
    Release();
  } catch (const std::exception&) {
    // Only a job that cannot write its data log gets here, and that is the failure to report.
  }
}

void HeldFlag::Release() {
  if (std::exchange(isHeld_, false)) {
    bookkeeping_.ClearTableInUse(table_);
  }
}

}  // namespace datacopy
