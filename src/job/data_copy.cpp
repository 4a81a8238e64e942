#include "job/data_copy.h"

#include "job/dispatch_list.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

constexpr int kNoWebDirectory = 2020;

}  // namespace

clsDataCopy::clsDataCopy(const RunState& run, DataCopyEvents& events)
    : run_(run),
      events_(events),
      sql_(run.settings.database.platform),
      log_(run.platform.files, run.platform.clock, run.messages),
      erp_(run.platform.erp, run.ErpSession.get(), run.settings.BusComponent, log_, run.messages),
      document_(run.platform.files, run.platform.clock, log_, run.messages) {}

void clsDataCopy::StartDataCopy() {
  SelectDataLog(run_.settings.TableID);
  Connect();
  CopyAndReport(run_.settings.TableID);
  events_.DataCopydone();
  CloseLocalDatabase(*LocalConnection, log_);
}

void clsDataCopy::CopyAllTables() {
  document_.EnterAllTablesMode();
  Connect();
  try {
    CopyTableGroup();
  } catch (const std::exception&) {
    // The tables done so far have moved their last-update times: no later run has their records.
    SaveGroupDocument();
    throw;
  }
  SaveGroupDocument();
  CloseLocalDatabase(*LocalConnection, log_);
  events_.DataCopydone();
}

void clsDataCopy::Connect() {
  LocalConnection =
      OpenLocalDatabase(run_.platform.databases, run_.settings.database, Timeouts::Unlimited);
  bookkeeping_.emplace(*LocalConnection, sql_, run_.platform.clock, log_, run_.messages);
}

// Row by row: a table id that is not in the table list ends the run when its row comes, not before.
void clsDataCopy::CopyTableGroup() {
  auto rows = Recordset::OpenQuery(
      *LocalConnection, "SELECT tableid FROM tstreenodes WHERE groupid = " +
                            Enquote(run_.settings.TreeGroupId, "'") + "  AND tableid is not null");
  for (; rows.HasRow(); rows.MoveNext()) {
    const auto tableId = ToWhole<Long>(RequireNumber(rows.Field("tableid"), "A table id"));
    SelectDataLog(tableId);
    CopyAndReport(ToWhole<Integer>(tableId));
  }
}

void clsDataCopy::SaveGroupDocument() {
  if (document_.IsOpen()) {
    document_.SaveAndCloseXMLDocument(true);
  }
}

// The table list takes any 32-bit table id.
void clsDataCopy::SelectDataLog(Long tableId) {
  log_.SelectTable(run_.settings.LogDirectory, run_.tableInfo.GetTableName(tableId));
}

void clsDataCopy::CopyAndReport(Integer tableId) {
  // Only an incremental copy needs the web directory, and it says so itself when it has none.
  Succeeds([&] { ReadZelkProperties(tableId); });
  switch (const auto result = RunTableCopy(tableId)) {
    case TableCopyResult::InUse:
      events_.DataCopyAlreadyInProgress(Now(), tableId);
      break;
    case TableCopyResult::Failed:
      events_.DataCopyError(Now(), tableId, static_cast<int>(result),
                            run_.messages.GetText("SLBL0455", {log_.DataLogPath()}));
      break;
    case TableCopyResult::Copied:
      events_.DataCopyComplete(Now(), tableId, fields_.counts);
      break;
  }
}

void clsDataCopy::ReadZelkProperties(Integer tableId) {
  const auto table = Recordset::OpenQuery(
      *LocalConnection, "SELECT productid FROM tstables WHERE tableid = " + NumberText(tableId));
  const auto& productId = table.Field("productid");
  if (IsNull(productId)) {
    throw Error(kInvalidValue, "Read Zelk Properties",
                "The product id of table " + std::to_string(tableId) + " is Null.");
  }
  if (Trim(ToInvariantText(productId)) != OwnProductId) {
    return;
  }
  const auto parameters =
      Recordset::OpenQuery(*LocalConnection, "SELECT webdirectory from tsparameters");
  const auto& directory = parameters.Field("webdirectory");
  document_.SetWebDirectory(Trim(ToInvariantText(directory)));
  if (IsNull(directory)) {
    throw Error(kNoWebDirectory, "Read Zelk Properties", run_.messages.GetText("SLBL0329"));
  }
}

clsDataCopy::TableCopyResult clsDataCopy::RunTableCopy(Integer tableId) {
  fields_.counts = {};
  const auto table = run_.tableInfo.GetTableName(tableId);
  bool isTaken = false;
  if (!Succeeds([&] {
        isTaken = !bookkeeping_->IsTableInUse(table) && bookkeeping_->SetTableInUse(table);
      })) {
    return TableCopyResult::Failed;
  }
  return isTaken ? CopyFlaggedTable(tableId, table) : TableCopyResult::InUse;
}

// Releases the table's flag on every way out.
clsDataCopy::TableCopyResult clsDataCopy::CopyFlaggedTable(Integer tableId,
                                                           const std::string& table) {
  const auto release = [&] { bookkeeping_->ClearTableInUse(table); };
  auto result = TableCopyResult::Failed;
  try {
    result = CopyUnlessFirstTableHeld(tableId, table);
  } catch (const std::exception&) {
    release();  // The failure could not even be logged.
    throw;
  }
  if (result == TableCopyResult::Failed) {
    release();
  } else {
    Succeeds(release);
  }
  return result;
}

// A copy that brings another table up to date first holds that table's flag from before it starts.
// While another job holds it, the table is in use like one whose own flag is held: nothing has been
// done or reported yet.
clsDataCopy::TableCopyResult clsDataCopy::CopyUnlessFirstTableHeld(Integer tableId,
                                                                   const std::string& table) {
  const auto* copier = FindCopier(table);
  if (copier == nullptr || copier->firstTable == nullptr ||
      run_.settings.syncMethod != SyncMethod::Incremental) {
    return StartCopy(tableId, table, copier, nullptr);
  }
  std::optional<HeldFlag> firstFlag;
  if (!Succeeds([&] { firstFlag.emplace(*bookkeeping_, copier->firstTable); })) {
    return TableCopyResult::Failed;
  }
  if (!firstFlag->IsHeld()) {
    log_.WriteErrorLog(TableInUse(run_.messages.GetText("SLBL0522", {table, firstFlag->Table()})));
    return TableCopyResult::InUse;
  }
  const auto result = StartCopy(tableId, table, copier, &*firstFlag);
  // The copy has released it already, unless it failed before it came to that table.
  return Succeeds([&] { firstFlag->Release(); }) ? result : TableCopyResult::Failed;
}

clsDataCopy::TableCopyResult clsDataCopy::StartCopy(Integer tableId, const std::string& table,
                                                    const Copier* copier,
                                                    HeldFlag* firstTableFlag) {
  const bool isCopied = Succeeds([&] {
    events_.DataCopyStarted(Now(), tableId);
    Dispatch(table, copier, firstTableFlag);
  });
  return isCopied ? TableCopyResult::Copied : TableCopyResult::Failed;
}

void clsDataCopy::Dispatch(const std::string& table, const Copier* copier,
                           HeldFlag* firstTableFlag) {
  if (copier == nullptr) {
    run_.platform.process.ShowMessageBox(run_.messages.GetText("SLBL0302"));
    return;
  }
  // Before anything changes: the count entry is written only after the last-update time has moved.
  log_.RequireWritable();
  copier->copy({table, run_.settings.syncMethod, fields_, erp_, *LocalConnection, sql_,
                *bookkeeping_, document_, log_, run_.messages, run_.platform.clock,
                firstTableFlag});
  const auto& counts = fields_.counts;
  if (!sql_.IsOracle() && counts.InsertedCount + counts.UpdatedCount + counts.DeletedCount > 0) {
    bookkeeping_->UpdateTableStatistics(table);
  }
}

// Runs the step and logs its failure. Throws only when the data log cannot be written.
bool clsDataCopy::Succeeds(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    log_.WriteErrorLog(failure);
    return false;
  }
}

DateTime clsDataCopy::Now() const { return run_.platform.clock.GetCurrentJavaDate().Local(); }

}  // namespace datacopy
