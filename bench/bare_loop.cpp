#include "bare_loop.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace datacopy::bench {
namespace {

using File = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

File Open(const std::filesystem::path& path, int mode) {
  sqlite3* file = nullptr;
  sqlite3_open_v2(path.c_str(), &file, mode | SQLITE_OPEN_NOMUTEX, nullptr);
  return {file, sqlite3_close};
}

Statement Prepare(const File& file, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(file.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(file.get()));
  }
  return {statement, sqlite3_finalize};
}

// Runs the statement with the first columns of the row as its parameters.
void Commit(const Statement& statement, const Statement& row) {
  for (int column = 0; column < sqlite3_bind_parameter_count(statement.get()); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    sqlite3_bind_text(statement.get(), column + 1, text, sqlite3_column_bytes(row.get(), column),
                      SQLITE_STATIC);
  }
  sqlite3_step(statement.get());
  if (sqlite3_reset(statement.get()) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement.get())));
  }
}

}  // namespace

void CopyAddressesBare(const std::filesystem::path& erpStore,
                       const std::filesystem::path& localDatabase) {
  const auto erp = Open(erpStore, SQLITE_OPEN_READONLY);
  const auto local = Open(localDatabase, SQLITE_OPEN_READWRITE);
  sqlite3_exec(local.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr,
               nullptr, nullptr);
  const auto list = Prepare(erp, "SELECT * FROM Addresses ORDER BY AddressCode");
  const auto remove = Prepare(local, "DELETE FROM ADDRESSES WHERE CADR = ?");
  const auto insert =
      Prepare(local, "INSERT INTO ADDRESSES VALUES (100, ?,?,?,?,?,?,?,?,?,?,?,?,?,?,?, 0)");
  while (sqlite3_step(list.get()) == SQLITE_ROW) {
    Commit(remove, list);
    Commit(insert, list);
  }
}

}  // namespace datacopy::bench
