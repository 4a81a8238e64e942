#pragma once

#include <array>
#include <string>

namespace datacopy {

// The product whose tables this job copies.
inline constexpr const char* OwnProductId = "4009";

// The table id that stands for every table of the group.
inline constexpr int kAllTablesId = 128;

struct TableInfoEntry {
  std::string ERPTableID;
  std::string TableName;
  std::string Text;
};

// The table list. An id without a table has empty texts; one outside 0 to 128 throws an index
// error.
class TableInfo {
 public:
  void Set(int tableId, TableInfoEntry entry);

  std::string GetTableName(int tableId) const;
  std::string GetErpTableId(int tableId) const;
  std::string GetTableText(int tableId) const;

 private:
  std::array<TableInfoEntry, kAllTablesId + 1> entries_;
};

}  // namespace datacopy
