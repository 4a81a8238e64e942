#include "platform/sqlite/sqlite_file.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <chrono>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {
namespace {

constexpr std::size_t kCompiledStatementLimit = 200;

Error LastError(sqlite3* file, SqliteErrors errors, const std::string& prefix = "") {
  const std::string message = sqlite3_errmsg(file);
  const int code = sqlite3_extended_errcode(file);
  std::vector<ProviderError> providerErrors;
  if (errors.asProviderError) {
    providerErrors.push_back({"SQLite", code, message});
  }
  return {code, errors.source, prefix + message, std::move(providerErrors)};
}

// Short, so that jobs which commit row by row take turns.
void WaitAMoment() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

int KeepWaiting(void* /*unused*/, int /*attempts*/) {
  WaitAMoment();
  return 1;
}

// SQLite copies the text unless `destructor` is SQLITE_STATIC.
int BindText(sqlite3_stmt* statement, int index, const std::string& text,
             sqlite3_destructor_type destructor = SQLITE_TRANSIENT) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), destructor, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const Value& value,
              sqlite3_destructor_type destructor) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return BindText(statement, index, *text, destructor);
  }
  if (const auto* number = std::get_if<double>(&value)) {
    return sqlite3_bind_double(statement, index, *number);
  }
  if (const auto number = WholeNumberOf(value)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  return IsNull(value) ? sqlite3_bind_null(statement, index)
                       : BindText(statement, index, ToInvariantText(value));
}

}  // namespace

SqliteStatement::SqliteStatement(std::shared_ptr<sqlite3_stmt> handle, SqliteErrors errors)
    : handle_(std::move(handle)), errors_(errors) {}

SqliteStatement::~SqliteStatement() { sqlite3_reset(handle_.get()); }

void SqliteStatement::Bind(std::size_t parameter, const Value& value) {
  Check(BindValue(handle_.get(), static_cast<int>(parameter) + 1, value, SQLITE_TRANSIENT));
}

void SqliteStatement::BindInPlace(std::size_t parameter, const Value& value) {
  Check(BindValue(handle_.get(), static_cast<int>(parameter) + 1, value, SQLITE_STATIC));
}

void SqliteStatement::ClearParameters() noexcept { sqlite3_clear_bindings(handle_.get()); }

void SqliteStatement::Check(int result) const {
  if (result != SQLITE_OK) {
    throw LastError(sqlite3_db_handle(handle_.get()), errors_);
  }
}

bool SqliteStatement::Step() {
  int result = sqlite3_step(handle_.get());
  // Some waits, such as that for switching the journal mode, SQLite leaves to its caller.
  while (result == SQLITE_BUSY) {
    sqlite3_reset(handle_.get());
    WaitAMoment();
    result = sqlite3_step(handle_.get());
  }
  if (result == SQLITE_ROW) {
    return true;
  }
  if (sqlite3_reset(handle_.get()) != SQLITE_OK || result != SQLITE_DONE) {
    throw LastError(sqlite3_db_handle(handle_.get()), errors_);
  }
  return false;
}

std::int64_t SqliteStatement::Run() {
  while (Step()) {
  }
  return sqlite3_changes64(sqlite3_db_handle(handle_.get()));
}

std::size_t SqliteStatement::ColumnCount() const {
  return static_cast<std::size_t>(sqlite3_column_count(handle_.get()));
}

std::string SqliteStatement::ColumnName(std::size_t column) const {
  return sqlite3_column_name(handle_.get(), static_cast<int>(column));
}

std::string SqliteStatement::DeclaredType(std::size_t column) const {
  const char* type = sqlite3_column_decltype(handle_.get(), static_cast<int>(column));
  return type != nullptr ? ToUpper(type) : "";
}

Value SqliteStatement::Read(std::size_t column) const {
  auto* value = sqlite3_column_value(handle_.get(), static_cast<int>(column));
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_value_int64(value)};
    case SQLITE_FLOAT:
      return sqlite3_value_double(value);
    default:
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      // Made in its place: a text converted to a Value would be copied once more.
      return Value(std::in_place_type<std::string>, text,
                   static_cast<std::size_t>(sqlite3_value_bytes(value)));
  }
}

// With a folder in front no name is special: not the empty one, ":memory:" or "file:...".
SqliteFile::SqliteFile(const std::string& path, Access access, SqliteErrors errors)
    : path_(path.starts_with('/') ? path : "./" + path), errors_(errors) {
  const int mode = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  sqlite3* file = nullptr;
  const int result = sqlite3_open_v2(path_.c_str(), &file, mode | SQLITE_OPEN_NOMUTEX, nullptr);
  handle_.reset(file, sqlite3_close_v2);
  if (result != SQLITE_OK) {
    throw LastError(file, errors_, "Cannot open " + path + ": ");
  }
  sqlite3_busy_handler(file, KeepWaiting, nullptr);
  opened_ = IdOfTheOpenedFile();
}

SqliteStatement SqliteFile::Prepare(const std::string& sql, const std::string& asWritten) {
  auto& statement = CompiledPlace(sql);
  const bool isOnLoan = statement.use_count() > 1;
  if (!statement || isOnLoan) {
    statement = Compile(sql, asWritten);
  }
  return {statement, errors_};
}

// Row by row a job mostly runs one text after another, so the place found last is tried first.
std::shared_ptr<sqlite3_stmt>& SqliteFile::CompiledPlace(const std::string& sql) {
  if (last_ != compiled_.end() && last_->first == sql) {
    return last_->second;
  }
  if (compiled_.size() >= kCompiledStatementLimit) {
    compiled_.clear();
  }
  last_ = compiled_.try_emplace(sql).first;
  return last_->second;
}

bool SqliteFile::IsStillAtItsPath() const { return opened_ && IdOf(path_) == opened_; }

std::string SqliteFile::OpenedName() const { return sqlite3_db_filename(handle_.get(), "main"); }

std::optional<SqliteFile::FileId> SqliteFile::IdOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return FileId{status.st_dev, status.st_ino};
}

// SQLite knows the inode of the file that it opened from its descriptor, and tells whether the name
// that it opened still names that inode. While it does, that name gives the file's device. The name
// is looked at on both sides of SQLite's look, so that a rename in between shows.
std::optional<SqliteFile::FileId> SqliteFile::IdOfTheOpenedFile() {
  const auto before = IdOf(OpenedName());
  int hasMoved = 1;
  sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &hasMoved);
  const auto after = IdOf(OpenedName());
  return hasMoved == 0 && before == after ? before : std::nullopt;
}

// The header begins with its magic text; at 18 and 19 it holds the versions needed to write and to
// read the file, which are 2 in WAL mode. It is read from the file itself, past SQLite's cache and
// past any log.
bool SqliteFile::IsInWalMode() {
  constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  std::array<char, 20> header{};
  auto* file = OpenFile();
  if (file == nullptr || file->pMethods == nullptr ||
      file->pMethods->xRead(file, header.data(), header.size(), 0) != SQLITE_OK) {
    return false;
  }
  return std::string_view(header.data(), kMagic.size()) == kMagic && header[18] == 2 &&
         header[19] == 2;
}

bool SqliteFile::HasWalBeside() {
  sqlite3_vfs* system = nullptr;
  sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_VFS_POINTER, &system);
  const char* log = sqlite3_filename_wal(sqlite3_db_filename(handle_.get(), "main"));
  int exists = 0;
  // SQLite itself reads a log only where this finds one: an empty file counts as none.
  return system != nullptr && log != nullptr &&
         system->xAccess(system, log, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists != 0;
}

void SqliteFile::WaitForTheWriteInProgress() {
  const auto version = DataVersion();
  // One write transaction at most is open at a time. So once another connection has committed since
  // the first look, the one that was open then has ended, even if the lock is held again.
  while (IsWriteLocked() && DataVersion() == version) {
    WaitAMoment();
  }
}

// Changes when another connection commits. Reading it begins a read and ends it, which brings the
// connection to the journal mode that the file is in now.
std::int64_t SqliteFile::DataVersion() {
  auto statement = Prepare("PRAGMA data_version");
  statement.Step();
  return WholeNumberOf(statement.Read(0)).value_or(0);
}

// Once the connection reads the file in WAL mode, the file stays in WAL mode until the connection
// lets go of it.
bool SqliteFile::IsReadInWalMode() {
  auto statement = Prepare("PRAGMA journal_mode");
  return statement.Step() && statement.Read(0) == Value("wal");
}

bool SqliteFile::IsWriteLocked() {
  auto* file = OpenFile();
  if (IsReadInWalMode()) {
    // The first lock of the shared memory is the log's write lock, which a writer holds
    // exclusively. Taken shared here, it is given back at once.
    constexpr int kWriteLock = 0;
    const int taken =
        file->pMethods->xShmLock(file, kWriteLock, 1, SQLITE_SHM_LOCK | SQLITE_SHM_SHARED);
    if (taken == SQLITE_OK) {
      file->pMethods->xShmLock(file, kWriteLock, 1, SQLITE_SHM_UNLOCK | SQLITE_SHM_SHARED);
      return false;
    }
    if (taken != SQLITE_BUSY) {
      throw Error(taken, errors_.source, "Cannot look at the write lock of " + OpenedName());
    }
    return true;
  }
  int isReserved = 0;
  if (const int looked = file->pMethods->xCheckReservedLock(file, &isReserved);
      looked != SQLITE_OK) {
    throw Error(looked, errors_.source, "Cannot look at the reserved lock of " + OpenedName());
  }
  return isReserved != 0;
}

sqlite3_file* SqliteFile::OpenFile() {
  sqlite3_file* file = nullptr;
  sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
  return file;
}

void SqliteFile::Close() {
  compiled_.clear();
  last_ = compiled_.end();
  handle_.reset();
}

std::shared_ptr<sqlite3_stmt> SqliteFile::Compile(const std::string& sql,
                                                  const std::string& asWritten) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    throw LastError(handle_.get(), errors_);
  }
  // SQLite compiles a text of blanks, semicolons or comments into no statement at all.
  if (statement == nullptr) {
    throw Error(kDatabaseError, errors_.source,
                "The statement \"" + asWritten + "\" holds nothing to run.");
  }
  return {statement, sqlite3_finalize};
}

}  // namespace datacopy
