#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/sqlite/sqlite_file.h"

namespace datacopy {

Error StoreError(const std::string& description);

struct StoreCall {
  std::optional<std::string> source;  // Nothing when the call gives no object.
  std::vector<std::string> members;
};

// An open ERP store, and what its catalogue says. Each lookup throws for what it does not hold.
class Catalogue {
 public:
  explicit Catalogue(const std::string& path);

  SqliteFile& File() { return file_; }

  std::string Setting(const std::string& name);
  void RequireManager(const std::string& manager);
  StoreCall Call(const std::string& manager, std::string_view call);
  std::string TrailSource(const std::string& manager, std::string_view businessObject);
  std::vector<std::string> FieldMembers(const std::string& source, std::string_view code);

 private:
  SqliteStatement Find(const std::string& sql, const std::vector<std::string>& names,
                       const std::string& what);

  SqliteFile file_;
};

// The stores that a process has open. Opening one reads its whole schema, so a store stays open
// while its path names the file that was opened, and is opened afresh once the path names another.
//
// SQLite names a WAL-mode store's log after the path, not after the file, so a file renamed over a
// store reads the log of another while either of the two is in WAL mode. Such a store is refused
// wherever that can be seen, rather than read mixed.
class OpenStores {
 public:
  // The store as the path names it now. Throws, as Catalogue does, for one that cannot be opened,
  // and for one that would be read through another file's log.
  std::shared_ptr<Catalogue> Open(const std::string& path);

 private:
  std::map<std::string, std::shared_ptr<Catalogue>, std::less<>> open_;
};

}  // namespace datacopy
