/*
 * Writes rows from the ERP's SQLite file into a local database by direct calls to SQLite or ODBC.
 * On the embedded database the ERP's statement is stepped row by row, and Run passes the first
 * columns of each row to statements prepared on the local side. Over ODBC the values go through
 * TextParameter buffers, bound once to the prepared insert. Handles are freed in reverse order of
 * declaration, so statements go before the connection they were made on.
 */
#include "bare_loop.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace datacopy::bench {
namespace {

using File = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The returned File closes the connection. sqlite3_close refuses while prepared statements remain,
// so callers declare the File before its Statements.
File Open(const std::filesystem::path& path, int mode) {
  sqlite3* file = nullptr;
  // Without SQLite's mutex, only one thread at a time may use the connection.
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

void Execute(const File& file, const char* sql) {
  if (sqlite3_exec(file.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(file.get()));
  }
}

// The job's settings for its local database.
File OpenLikeTheJob(const std::filesystem::path& localDatabase) {
  // Without SQLITE_OPEN_CREATE, a missing database is not created.
  auto local = Open(localDatabase, SQLITE_OPEN_READWRITE);
  // The journal mode is kept in the database file, but the other two settings last only as long as
  // the connection, so they are set at each opening.
  Execute(local,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA analysis_limit = 1000");
  return local;
}

// Runs the statement with the first columns of the row as its parameters, in a transaction of its
// own.
void Run(const Statement& statement, const Statement& row) {
  // The count is the highest parameter number: an update with ?1 to ?4 takes columns 0 to 3,
  // though ?1 stands in it twice, and a DELETE with a single ? takes column 0 alone.
  for (int column = 0; column < sqlite3_bind_parameter_count(statement.get()); ++column) {
    // The text is fetched before its length, since fetching may convert the value and change its
    // byte count. A null column gives a null pointer, which binds as NULL.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // SQLITE_STATIC lets SQLite read the row's own memory without a copy. The row must therefore
    // not be stepped until this statement has run.
    sqlite3_bind_text(statement.get(), column + 1, text, sqlite3_column_bytes(row.get(), column),
                      SQLITE_STATIC);
  }
  sqlite3_step(statement.get());
  // The reset returns the error of the step before it, so one check covers both. It also ends a
  // SELECT after its first row, leaving the statement ready for new values.
  if (sqlite3_reset(statement.get()) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement.get())));
  }
}

// Throws the driver's message for a call that failed on it.
class OdbcHandle {
 public:
  OdbcHandle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    // A handle that was never allocated has no diagnostics to read, hence the fixed message.
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) {
      throw std::runtime_error("No ODBC handle");
    }
  }
  // A copy would free the same handle twice.
  OdbcHandle(const OdbcHandle&) = delete;
  OdbcHandle& operator=(const OdbcHandle&) = delete;
  ~OdbcHandle() { SQLFreeHandle(type_, handle_); }

  SQLHANDLE Get() const { return handle_; }

  void Check(SQLRETURN result) const {
    // ODBC 3 reports an UPDATE or DELETE that touches no row as SQL_NO_DATA, which is no failure
    // here.
    if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA) {
      return;
    }
    // Zero-filled, so that the exception carries an empty text if the driver has no record to
    // give.
    std::array<SQLCHAR, SQL_MAX_MESSAGE_LENGTH> message{};
    std::array<SQLCHAR, SQL_SQLSTATE_SIZE + 1> state{};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRec(type_, handle_, 1, state.data(), &native, message.data(),
                  static_cast<SQLSMALLINT>(message.size()), &length);
    throw std::runtime_error(reinterpret_cast<const char*>(message.data()));
  }

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// Takes the text by value because SQLExecDirect wants a pointer to characters that are not const.
void ExecuteDirect(const OdbcHandle& statement, std::string sql) {
  statement.Check(SQLExecDirect(statement.Get(), reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS));
}

// A text parameter, bound once; each row is copied into it.
class TextParameter {
 public:
  // Bytes of the longest text of an address, in UTF-8.
  static constexpr SQLULEN kLongest = 400;

  // The driver keeps the addresses of the buffer and the length and reads them at each SQLExecute,
  // so the object must stay where it is after this call.
  void Bind(const OdbcHandle& statement, SQLUSMALLINT number) {
    statement.Check(SQLBindParameter(statement.Get(), number, SQL_PARAM_INPUT, SQL_C_CHAR,
                                     SQL_VARCHAR, kLongest, 0, buffer_.data(), kLongest, &length_));
  }

  void Take(const Statement& row, int column) {
    const auto* text = sqlite3_column_text(row.get(), column);
    const auto bytes =
        std::min(static_cast<SQLULEN>(sqlite3_column_bytes(row.get(), column)), kLongest);
    std::copy_n(text, text == nullptr ? 0 : bytes, buffer_.data());
    // A null and an empty text stay distinct: the first gives SQL_NULL_DATA, the second a length
    // of 0.
    length_ = text == nullptr ? SQL_NULL_DATA : static_cast<SQLLEN>(bytes);
  }

  std::string Text() const {
    // SQL_NULL_DATA is negative and would become a huge size, so a null reads as an empty text.
    return {buffer_.data(), length_ == SQL_NULL_DATA ? 0 : static_cast<std::size_t>(length_)};
  }

 private:
  std::array<char, kLongest> buffer_{};
  SQLLEN length_ = 0;
};

}  // namespace

void CopyAddressesBare(const std::filesystem::path& erpStore,
                       const std::filesystem::path& localDatabase) {
  const auto erp = Open(erpStore, SQLITE_OPEN_READONLY);
  const auto local = OpenLikeTheJob(localDatabase);
  const auto list = Prepare(erp, "SELECT * FROM Addresses ORDER BY AddressCode");
  const auto remove = Prepare(local, "DELETE FROM ADDRESSES WHERE CADR = ?");
  const auto insert =
      Prepare(local, "INSERT INTO ADDRESSES VALUES (100, ?,?,?,?,?,?,?,?,?,?,?,?,?,?,?, 0)");
  // The inserts write UPD_FLAG 0, so the mark survives just on rows the ERP lacks. With A, B and C
  // marked and A and B in the ERP, only C still has 1 at the end and is deleted.
  Execute(local, "UPDATE ADDRESSES SET UPD_FLAG = 1 WHERE COMP = 100");
  while (sqlite3_step(list.get()) == SQLITE_ROW) {
    Run(remove, list);
    Run(insert, list);
  }
  Execute(local, "DELETE FROM ADDRESSES WHERE UPD_FLAG = 1");
}

void ChangeLaborRatesBare(const std::filesystem::path& erpStore,
                          const std::filesystem::path& localDatabase) {
  const auto erp = Open(erpStore, SQLITE_OPEN_READONLY);
  const auto local = OpenLikeTheJob(localDatabase);
  // The columns stand in the order of ?1 to ?4 in the update. Sorting by audit_seq lets the latest
  // change of a rate win.
  const auto trail =
      Prepare(erp,
              "SELECT LaborRate, Description, SalesRate, Currency FROM LaborRates_audit ORDER BY "
              "audit_seq");
  const auto find = Prepare(local, "SELECT * FROM LABORRATES WHERE CLRT = ?");
  const auto update = Prepare(local,
                              "UPDATE LABORRATES SET \"COMP\" = 100, \"CLRT\" = ?1, \"DSCA\" = ?2, "
                              "\"WRNS\" = ?3, \"CCUR\" = ?4, \"UPD_FLAG\" = 0 WHERE CLRT = ?1");
  while (sqlite3_step(trail.get()) == SQLITE_ROW) {
    Run(find, trail);
    Run(update, trail);
    Run(find, trail);
  }
}

void CopyAddressesBareOverOdbc(const std::filesystem::path& erpStore,
                               const std::string& connectionString) {
  const auto erp = Open(erpStore, SQLITE_OPEN_READONLY);
  const auto list = Prepare(erp, "SELECT * FROM Addresses ORDER BY AddressCode");
  const OdbcHandle environment(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
  // The version must be set before a connection can be allocated from the environment.
  environment.Check(SQLSetEnvAttr(environment.Get(), SQL_ATTR_ODBC_VERSION,
                                  reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
  const OdbcHandle connection(SQL_HANDLE_DBC, environment.Get());
  std::string text = connectionString;
  connection.Check(SQLDriverConnect(connection.Get(), nullptr,
                                    reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, nullptr, 0,
                                    nullptr, SQL_DRIVER_NOPROMPT));
  {
    // This block frees both statements before SQLDisconnect, which would otherwise drop them
    // itself and leave their destructors with dead handles.
    const OdbcHandle remove(SQL_HANDLE_STMT, connection.Get());
    const OdbcHandle insert(SQL_HANDLE_STMT, connection.Get());
    std::string sql = "INSERT INTO ADDRESSES VALUES (100, ?,?,?,?,?,?,?,?,?,?,?,?,?,?,?, 0)";
    insert.Check(SQLPrepare(insert.Get(), reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS));
    std::array<TextParameter, 15> values;
    // Parameters count from 1 and columns from 0, so values[0] holds column 0 and feeds parameter
    // 1.
    for (SQLUSMALLINT number = 1; auto& value : values) {
      value.Bind(insert, number++);
    }
    ExecuteDirect(remove, "UPDATE ADDRESSES SET UPD_FLAG = 1 WHERE COMP = 100");
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
      for (int column = 0; auto& value : values) {
        value.Take(list, column++);
      }
      ExecuteDirect(remove, "DELETE FROM ADDRESSES WHERE CADR = N'" + values[0].Text() + "'");
      insert.Check(SQLExecute(insert.Get()));
    }
    ExecuteDirect(remove, "DELETE FROM ADDRESSES WHERE UPD_FLAG = 1");
  }
  SQLDisconnect(connection.Get());
}

}  // namespace datacopy::bench
