/*
 * Sets up a temporary folder with a local database, a sample ERP, a log folder and a web folder,
 * and removes it all at the end. Fields builds the job's parameters from these places, and a job
 * runs on them in the test's own process or through Start in another. Afterwards the log and
 * record methods read back what it left in the folders.
 */
#include "rig/workspace.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "platform/text.h"

namespace datacopy::rig {
namespace {

namespace fs = std::filesystem;

Lines FileNames(const fs::path& folder) {
  Lines names;
  std::error_code missing;
  // With the error code a missing folder counts as empty instead of throwing. Directories list
  // their entries in no fixed order, hence the sorting.
  for (const auto& entry : fs::directory_iterator(folder, missing)) {
    names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

std::string Summary(pugi::xml_node record) {
  Lines keys;
  for (const auto attribute : record.attributes()) {
    keys.emplace_back(attribute.value());
  }
  const auto status = keys.back();
  keys.pop_back();
  const auto center = record.parent().attribute("SERVICECENTER");
  return status + " " + Join(keys, ",") + (center.empty() ? "" : "@" + std::string(center.value()));
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

std::string ReadProjectFolder(const std::string& folder) {
  const auto path = fs::path(PROJECT_ROOT) / folder;
  std::string text;
  // The files are joined in the order of their names with nothing in between, so SQL that relies
  // on another file must sort after it.
  for (const auto& name : FileNames(path)) {
    text += ReadFile(path / name);
  }
  return text;
}

// Numbers(3) can stand as a table with the rows 1, 2 and 3. A count below 1 still gives the row 1.
std::string Numbers(int count) {
  return "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(count) + ") SELECT i FROM n)";
}

TemporaryFolder::TemporaryFolder() {
  auto pattern = (fs::temp_directory_path() / "datacopy-XXXXXX").string();
  // mkdtemp writes the final name over the six X, so the text must be writable, and each workspace
  // gets a folder of its own.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("Cannot create " + pattern);
  }
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // Errors are ignored, since an exception that leaves a destructor ends the program.
  fs::remove_all(path_, ignored);
}

Workspace::Workspace() : embedded_(Path("local.db")), erp_(Path("erp.db")) {
  fs::create_directories(Path("logs"));
  fs::create_directories(Path("web/100"));
  // One transaction per script saves a commit for each statement. The ERP's journal mode follows
  // its COMMIT because SQLite cannot switch to write-ahead logging inside a transaction.
  embedded_.Run("BEGIN;" + ReadFile(PROJECT_ROOT "/schema/sqlite.sql") + "COMMIT;");
  // With write-ahead logging a test can change the ERP while a job reads it.
  erp_.Run("BEGIN;" + ReadFile(PROJECT_ROOT "/sample/catalogue.sql") +
           ReadProjectFolder("sample/erp") + "COMMIT; PRAGMA journal_mode = WAL");
  UseLocalDatabase(embedded_);
}

void Workspace::UseLocalDatabase(TestDatabase& database) {
  // Keeps only a pointer, so the database must outlive its use here.
  local_ = &database;
  database.Run("UPDATE tsparameters SET webdirectory = '" + Path("web").string() + "'");
}

Lines Workspace::Fields(const std::string& table, int method, int platform) {
  // The fields are positional, so their order must stay. A table that is not in tstables gives an
  // empty id.
  const auto tableId = table == kWholeGroup ? "128" : Booked(table, "tableid");
  return {Local().ConnectionString(),
          "",
          tableId,
          std::to_string(method),
          Path("logs"),
          Path("erp.db"),
          "7",
          "",
          std::to_string(platform),
          "1",
          "ALL"};
}

ChildProcess Workspace::Start(const Lines& fields, const Lines& environment) const {
  return {{DATACOPY_EXECUTABLE, Join(fields, "{}")}, folder_.Path(), environment};
}

std::string Workspace::Booked(const std::string& table, const std::string& column) {
  return Local().Single("SELECT " + column +
                        " FROM tstables WHERE tablename = " + Enquote(table, "'"));
}

// The underscore keeps out the logs of tables whose longer names begin with this one.
std::string Workspace::DataLog(const std::string& table) const {
  return LogsBeginningWith(table + "_");
}

std::string Workspace::StartupLog() const { return LogsBeginningWith("zUZOzAROduv.log"); }

std::string Workspace::AllLogs() const { return LogsBeginningWith(""); }

Lines Workspace::MasterDataFiles() const { return FileNames(Path("web/100")); }

std::string Workspace::MasterData(const std::string& file) const {
  return ReadFile(Path("web/100") / file);
}

void Workspace::ForgetOutput() const {
  for (const char* folder : {"logs", "web/100"}) {
    fs::remove_all(Path(folder));
    fs::create_directories(Path(folder));
  }
}

Lines Workspace::Records(const std::string& table) const {
  Lines records;
  for (const auto& file : MasterDataFiles()) {
    pugi::xml_document document;
    // A file with another ending is not parsed; its document stays empty and adds no records.
    if (file.ends_with(".xml") &&
        document.load_string(MasterData(file).c_str()).status != pugi::status_ok) {
      throw std::runtime_error(file + " is not well-formed");
    }
    for (const auto element : document.child("VOMasterData").children(table.c_str())) {
      // Records come in the order of the file names and, within a file, of the document, so tests
      // can check their sequence.
      std::transform(element.begin(), element.end(), std::back_inserter(records), Summary);
    }
  }
  return records;
}

std::string Workspace::LogsBeginningWith(const std::string& prefix) const {
  std::string text;
  for (const auto& name : FileNames(Path("logs"))) {
    text += name.starts_with(prefix) ? ReadFile(Path("logs") / name) : "";
  }
  return text;
}

}  // namespace datacopy::rig
