#pragma once

#include <filesystem>
#include <string>

#include "rig/child_process.h"
#include "rig/test_database.h"

namespace datacopy::rig {

inline constexpr int kFull = 1;
inline constexpr int kIncremental = 2;
inline constexpr const char* kWholeGroup = "the whole group";

std::string ReadFile(const std::filesystem::path& path);

// The files of a folder of the project, one after the other.
std::string ReadProjectFolder(const std::string& folder);

// A query for the numbers 1 to `count`, in a column i.
std::string Numbers(int count);

class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A folder with all that a job needs: the shipped schema, the sample ERP before its changes, the
// log directory and the company's folder.
class Workspace {
 public:
  Workspace();

  std::filesystem::path Path(const std::string& name) const { return folder_.Path() / name; }

  // From now on jobs copy into that database, which has the shipped schema.
  void UseLocalDatabase(TestDatabase& database);
  TestDatabase& Local() { return *local_; }
  SqliteDatabase& Erp() { return erp_; }

  // The eleven fields for a table of the table list, or for kWholeGroup.
  Lines Fields(const std::string& table, int method, int platform = 1);
  ChildProcess Start(const Lines& fields, const Lines& environment = {}) const;

  // A column of the table's row in `tstables`.
  std::string Booked(const std::string& table, const std::string& column);

  // The data logs of a table, and the start-up error log; empty when there is none.
  std::string DataLog(const std::string& table) const;
  std::string StartupLog() const;
  std::string AllLogs() const;

  // The names of all files in the company's folder, sorted.
  Lines MasterDataFiles() const;
  std::string MasterData(const std::string& file) const;
  void ForgetOutput() const;

  // The records of all master-data files, each as "STATUS key,key", with "@center" when it is filed
  // under one. Throws for a file that is not well-formed.
  Lines Records(const std::string& table) const;

 private:
  std::string LogsBeginningWith(const std::string& prefix) const;

  TemporaryFolder folder_;
  SqliteDatabase embedded_;
  SqliteDatabase erp_;
  TestDatabase* local_ = nullptr;
};

}  // namespace datacopy::rig
