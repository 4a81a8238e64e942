#include "platform/erp_store/catalogue.h"

#include "platform/text.h"

namespace datacopy {
namespace {

constexpr const char* kErpStore = "ERP store";
constexpr const char* kRenameRule =
    " An export may rename a file over the store only while the store is in rollback-journal mode.";

// The log and the shared memory beside the file, under the names by which SQLite reads them.
std::string LogFilesOf(const SqliteFile& file) {
  return file.OpenedName() + "-wal and " + file.OpenedName() + "-shm";
}

// SQLite reads a log that lies beside a file that is not in WAL mode as the file's own, though it
// may have been written for another: as a rule for a file in WAL mode that had the path before.
void RequireNoLogOfAnother(const std::string& path, SqliteFile& file) {
  // The log is looked for on both sides of the header. A store that goes over to WAL mode says so
  // in its header before it has a log, and one that leaves WAL mode removes its log before its
  // header says so.
  if (file.HasWalBeside() && !file.IsInWalMode() && file.HasWalBeside()) {
    throw StoreError("The store " + path +
                     " is not in WAL mode, but a WAL file lies beside it, which SQLite would read "
                     "as the store's own." +
                     kRenameRule + " Before the next run, remove " + LogFilesOf(file) +
                     " while no program has the store open.");
  }
}

// A file reached by the name of the one that it replaced reads that one's log, which the job kept
// from being removed, together with what was written since. Behind a link that was repointed at
// another file, each file has a log of its own.
std::string RemedyAfterRename(const SqliteFile& held, const SqliteFile& opened) {
  if (held.OpenedName() != opened.OpenedName()) {
    return " The next run reads the new file.";
  }
  return " Before the next run, remove " + LogFilesOf(opened) +
         " while no program has the store open, and let the export write the store anew.";
}

}  // namespace

Error StoreError(const std::string& description) { return {kErpError, kErpStore, description}; }

std::shared_ptr<Catalogue> OpenStores::Open(const std::string& path) {
  auto& held = open_[path];
  if (held && held->File().IsStillAtItsPath()) {
    RequireNoLogOfAnother(path, held->File());
    return held;
  }
  auto opened = std::make_shared<Catalogue>(path);
  if (held && (held->File().IsInWalMode() || opened->File().IsInWalMode())) {
    throw StoreError("The store " + path +
                     " was replaced by a file renamed over it while one of the two is in WAL "
                     "mode, whose log goes with the path and not with the file." +
                     kRenameRule + RemedyAfterRename(held->File(), opened->File()));
  }
  RequireNoLogOfAnother(path, opened->File());
  held = std::move(opened);
  return held;
}

Catalogue::Catalogue(const std::string& path)
    : file_(path, SqliteFile::Access::ReadOnly, {.source = kErpStore, .asProviderError = false}) {}

std::string Catalogue::Setting(const std::string& name) {
  const auto row =
      Find("SELECT value FROM erp_settings WHERE name = ? COLLATE NOCASE AND value NOT NULL",
           {name}, "setting");
  return ToInvariantText(row.Read(0));
}

void Catalogue::RequireManager(const std::string& manager) {
  Find(
      "SELECT 1 FROM erp_calls WHERE manager = ?1 COLLATE NOCASE "
      "UNION ALL SELECT 1 FROM erp_trails WHERE manager = ?1 COLLATE NOCASE",
      {manager}, "component");
}

StoreCall Catalogue::Call(const std::string& manager, std::string_view call) {
  const auto row = Find(
      "SELECT source, members FROM erp_calls WHERE manager = ? COLLATE NOCASE AND call = ? COLLATE "
      "NOCASE",
      {manager, std::string(call)}, "call");
  StoreCall result;
  if (const auto source = row.Read(0); !IsNull(source)) {
    result.source = ToInvariantText(source);
  }
  for (const auto& member : Split(ToInvariantText(row.Read(1)), ",")) {
    if (auto name = Trim(member, " \t\r\n"); !name.empty()) {
      result.members.push_back(std::move(name));
    }
  }
  return result;
}

std::string Catalogue::TrailSource(const std::string& manager, std::string_view businessObject) {
  const auto row = Find(
      "SELECT source FROM erp_trails WHERE manager = ? COLLATE NOCASE AND business_object = ? "
      "COLLATE NOCASE",
      {manager, std::string(businessObject)}, "audit trail");
  return ToInvariantText(row.Read(0));
}

std::vector<std::string> Catalogue::FieldMembers(const std::string& source, std::string_view code) {
  auto rows = Find(
      "SELECT member FROM erp_fields WHERE source = ? COLLATE NOCASE AND code = ? COLLATE NOCASE",
      {source, std::string(code)}, "field");
  std::vector<std::string> members;
  do {
    members.push_back(ToInvariantText(rows.Read(0)));
  } while (rows.Step());
  return members;
}

// The query's result, standing on its first row.
SqliteStatement Catalogue::Find(const std::string& sql, const std::vector<std::string>& names,
                                const std::string& what) {
  auto rows = file_.Prepare(sql);
  for (std::size_t index = 0; index < names.size(); ++index) {
    rows.Bind(index, names[index]);
  }
  if (!rows.Step()) {
    throw StoreError("The store has no " + what + " " + Join(names, " / ") + ".");
  }
  return rows;
}

}  // namespace datacopy
