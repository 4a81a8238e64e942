#include "job/table_info.h"

#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {
namespace {

std::size_t IndexOf(int tableId) {
  if (tableId < 0 || tableId > kAllTablesId) {
    throw Error(kIndexError, "Table list",
                "Table id " + std::to_string(tableId) + " is not between 0 and 128.");
  }
  return static_cast<std::size_t>(tableId);
}

}  // namespace

void TableInfo::Set(int tableId, TableInfoEntry entry) {
  entries_[IndexOf(tableId)] = std::move(entry);
}

std::string TableInfo::GetTableName(int tableId) const {
  return Trim(entries_[IndexOf(tableId)].TableName);
}

std::string TableInfo::GetErpTableId(int tableId) const {
  return Trim(entries_[IndexOf(tableId)].ERPTableID);
}

std::string TableInfo::GetTableText(int tableId) const { return entries_[IndexOf(tableId)].Text; }

}  // namespace datacopy
