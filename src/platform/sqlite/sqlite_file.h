// Owning wrappers of SQLite's handles, for the embedded database and for the ERP store.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/value.h"

struct sqlite3;
struct sqlite3_file;
struct sqlite3_stmt;

namespace datacopy {

// How a file reports its failures.
struct SqliteErrors {
  const char* source;  // A literal: the source of every error that concerns the file.
  // Whether SQLite's own report goes with the error as a provider error. The data log lists those
  // as the errors of the job's connection, so only the local database's failures carry one.
  bool asProviderError;
};

// A compiled statement on loan from its file. It is reset when it goes away.
class SqliteStatement {
 public:
  SqliteStatement(std::shared_ptr<sqlite3_stmt> handle, SqliteErrors errors);
  SqliteStatement(SqliteStatement&&) = default;
  ~SqliteStatement();

  // Parameters and columns count from 0. A date is bound as its text.
  void Bind(std::size_t parameter, const Value& value);

  // The same, but a text is not copied: it is read where it is whenever the statement runs, so it
  // must stay in place until then, and a run after it is gone must bind that parameter anew.
  void BindInPlace(std::size_t parameter, const Value& value);

  // Binds NULL to every parameter.
  void ClearParameters() noexcept;

  // Moves to the next row. At the end it gives false, and the statement can be run again.
  bool Step();

  // Runs the statement to its end and gives the number of rows affected.
  std::int64_t Run();

  std::size_t ColumnCount() const;
  std::string ColumnName(std::size_t column) const;
  std::string DeclaredType(std::size_t column) const;  // In upper case; empty for an expression.
  Value Read(std::size_t column) const;

 private:
  void Check(int result) const;

  std::shared_ptr<sqlite3_stmt> handle_;
  SqliteErrors errors_;
};

// An existing database file. It is never created, and its statements wait for other processes'
// locks.
class SqliteFile {
 public:
  enum class Access { ReadOnly, ReadWrite };

  SqliteFile(const std::string& path, Access access, SqliteErrors errors);
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  // Compiles each text only once. Throws for a text that holds no statement, naming `asWritten`:
  // the text as the caller wrote it, before it was translated.
  SqliteStatement Prepare(const std::string& sql) { return Prepare(sql, sql); }
  SqliteStatement Prepare(const std::string& sql, const std::string& asWritten);

  // Whether the path that the file was opened by, links followed, still names the device and inode
  // of the file that SQLite opened.
  bool IsStillAtItsPath() const;

  // The name under which SQLite opened the file, with every link resolved. Its log and shared
  // memory are named after it.
  std::string OpenedName() const;

  // Whether the file's own header says that it is in WAL mode. An empty file, or one that is no
  // database, is not.
  bool IsInWalMode();

  // Whether a WAL file lies beside the file, under the name by which SQLite would read it.
  bool HasWalBeside();

  // Returns once the write transaction that is open in the file when it is called, if any, has
  // ended: the one that holds the reserved lock of a file in rollback-journal mode, or the write
  // lock of the log in WAL mode. A transaction that begins meanwhile may be waited for too. It
  // holds no read open while it waits, so that the writer can commit, and so must be called while
  // no statement of the file is running.
  void WaitForTheWriteInProgress();

  void Close();

 private:
  using Compiled = std::unordered_map<std::string, std::shared_ptr<sqlite3_stmt>>;

  struct FileId {
    std::uint64_t device;
    std::uint64_t inode;
    bool operator==(const FileId&) const = default;
  };

  static std::optional<FileId> IdOf(const std::string& path);
  std::optional<FileId> IdOfTheOpenedFile();

  // Where the text's compiled statement is kept; empty when it has none yet.
  std::shared_ptr<sqlite3_stmt>& CompiledPlace(const std::string& sql);
  std::shared_ptr<sqlite3_stmt> Compile(const std::string& sql, const std::string& asWritten);
  sqlite3_file* OpenFile();
  std::int64_t DataVersion();
  bool IsReadInWalMode();
  bool IsWriteLocked();

  std::string path_;  // As given, links and all.
  std::shared_ptr<sqlite3> handle_;
  std::optional<FileId> opened_;  // None when the file moved while it was opened.
  SqliteErrors errors_;
  Compiled compiled_;
  Compiled::iterator last_ = compiled_.end();  // The place found last.
};

}  // namespace datacopy
