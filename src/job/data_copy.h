#pragma once

#include <memory>
#include <optional>
#include <string>

#include "copiers/common_algorithm/copy_context.h"
#include "job/data_copy_events.h"
#include "job/run_state.h"

namespace datacopy {

// One job. A table that fails is reported as an event; a failure outside a table's copy is thrown.
class clsDataCopy {
 public:
  clsDataCopy(const RunState& run, DataCopyEvents& events);

  // Copies the table that the settings name.
  void StartDataCopy();

  // Copies the tables of the group, in the order in which the database gives them.
  void CopyAllTables();

 private:
  enum class TableCopyResult { Failed = -1, Copied = 0, InUse = 1 };

  void Connect();
  void CopyTableGroup();
  void SaveGroupDocument();

  void SelectDataLog(Long tableId);
  void CopyAndReport(Integer tableId);
  void ReadZelkProperties(Integer tableId);
  TableCopyResult RunTableCopy(Integer tableId);
  TableCopyResult CopyFlaggedTable(Integer tableId, const std::string& table);
  TableCopyResult CopyUnlessFirstTableHeld(Integer tableId, const std::string& table);
  TableCopyResult StartCopy(Integer tableId, const std::string& table, const Copier* copier,
                            HeldFlag* firstTableFlag);
  void Dispatch(const std::string& table, const Copier* copier, HeldFlag* firstTableFlag);
  bool Succeeds(const std::function<void()>& step);
  DateTime Now() const;

  const RunState& run_;
  DataCopyEvents& events_;
  SqlText sql_;
  DataLog log_;
  ErpCompany erp_;
  MasterDataDocument document_;
  JobFields fields_;
  std::unique_ptr<Connection> LocalConnection;
  std::optional<Bookkeeping> bookkeeping_;
};

}  // namespace datacopy
