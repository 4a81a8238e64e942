/*
 * Gives tests their own way into a database through the SQLite library. Run carries out a text of
 * statements and returns each result as a header line followed by its rows, and the other query
 * methods build on that layout.
 */
#include "rig/test_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/text.h"

namespace datacopy::rig {
namespace {

std::string Cell(sqlite3_stmt* statement, int column) {
  // The type is asked for first, as reading the text may convert the value. NULL needs its own
  // branch because its text is a null pointer.
  const int type = sqlite3_column_type(statement, column);
  if (type == SQLITE_NULL) {
    return "NULL";
  }
  const std::string text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // A real 5.0 becomes 5, while 5.5 and the text "5.0" stay as they are.
  return type == SQLITE_FLOAT && text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
}

std::string Line(sqlite3_stmt* statement, std::string (*cell)(sqlite3_stmt*, int)) {
  Lines cells;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    cells.push_back(cell(statement, column));
  }
  return Join(cells, "|");
}

std::string ColumnName(sqlite3_stmt* statement, int column) {
  return sqlite3_column_name(statement, column);
}

}  // namespace

Lines TestDatabase::Rows(const std::string& query) {
  // Expects exactly one query: a statement without columns gives no header to skip, and a second
  // query would leave its header among the rows.
  const auto lines = Run(query);
  return {lines.begin() + 1, lines.end()};
}

// No row gives an empty text, and several are joined by line breaks.
std::string TestDatabase::Single(const std::string& query) { return Join(Rows(query), "\n"); }

Lines TestDatabase::SortedRowsOf(const std::string& table) {
  auto rows = Rows("SELECT * FROM " + table);
  std::ranges::sort(rows);
  return rows;
}

SqliteDatabase::SqliteDatabase(std::filesystem::path path) : path_(std::move(path)) {
  sqlite3* handle = nullptr;
  sqlite3_open(path_.c_str(), &handle);
  handle_.reset(handle, sqlite3_close_v2);
  // Waits up to a minute for a lock that a job holds instead of failing at once.
  sqlite3_busy_timeout(handle, 60'000);
  Run("PRAGMA synchronous = OFF");
}

std::string SqliteDatabase::ConnectionString() const {
  return "Provider=SQLite;Data Source=" + path_.string();
}

Lines SqliteDatabase::Run(const std::string& sql) {
  Lines lines;
  for (const char* rest = sql.c_str(); *rest != '\0';) {
    sqlite3_stmt* statement = nullptr;
    // Moves rest behind the statement. Blank text or a comment gives a null statement, which the
    // calls below accept.
    const int prepared = sqlite3_prepare_v2(Handle(), rest, -1, &statement, &rest);
    if (sqlite3_column_count(statement) > 0) {
      lines.push_back(Line(statement, ColumnName));
    }
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
      lines.push_back(Line(statement, Cell));
    }
    // Finalizing repeats an error from stepping, but a syntax error leaves no statement to
    // finalize, so both codes are checked.
    if (sqlite3_finalize(statement) != SQLITE_OK || prepared != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(Handle()) + (" in " + sql.substr(0, 400)));
    }
  }
  return lines;
}

}  // namespace datacopy::rig
