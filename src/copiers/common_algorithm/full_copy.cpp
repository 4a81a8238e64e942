#include "copiers/common_algorithm/full_copy.h"

namespace datacopy {

FullCopy::FullCopy(const TableCopy& copy, SessionUse session)
    : copy_(copy),
      context_(copy.context),
      manager_(context_.erp.OpenManager(copy.table.manager, session, copy.held.manager)),
      // Taken before the list, so a change made meanwhile is read again.
      NewLUTM(context_.sql.JavaDateToLUTM(TakePeriodEnd(context_))),
      TableRecordset(copy.held.TableRecordset) {}

void FullCopy::CopyList(const std::vector<Range>& ranges) {
  CopyList(ranges, [this](const ErpBusinessObject& record) { ReplaceRow(record); });
}

void FullCopy::CopyList(const std::vector<Range>& ranges, const RecordWriter& write) {
  const auto records = manager_->List(ListArguments(ranges));
  ReplaceTable(records != nullptr, [&] {
    while (const auto record = records->NextElement()) {
      write(*record);
    }
  });
}

void FullCopy::ReplaceTable(bool isListed, const std::function<void()>& writeRows) {
  if (Truncates()) {
    context_.LocalConnection.Execute("TRUNCATE TABLE " + context_.tableName);
  } else if (isListed) {
    MarkRows();
  }
  if (isListed) {
    writeRows();
    Finish();
  }
  manager_.Close();
}

void FullCopy::ReplaceRow(const ErpBusinessObject& record) {
  if (!TableRecordset) {
    TableRecordset = Recordset::OpenTable(context_.LocalConnection, context_.tableName);
  }
  if (!fieldColumns_) {
    fieldColumns_.emplace(copy_, *TableRecordset, ObjectKind::Complete);
  }
  AssignKeyValues(key_, copy_.table.keys, record);
  // The new row is filled before the old one goes and saved before the next record's old row
  // goes, so a record that cannot be read or stored costs no other row than its own.
  TableRecordset->AddNew();
  try {
    fieldColumns_->SetFieldsInPlace(*TableRecordset, record);
    if (!Truncates()) {
      DeleteByKey(copy_, key_, copy_.table.keySpacing.fullCopyDelete, deleteText_);
    }
    TableRecordset->Update();
  } catch (...) {
    // The row reads from the record, which goes with the failure.
    TableRecordset->CancelUpdate();
    throw;
  }
  ++context_.job.counts.InsertedCount;
}

void FullCopy::MarkRows() {
  const bool ofCompany = copy_.table.oldRows == OldRows::SweepCompany;
  const auto filter = ofCompany ? "WHERE COMP = " + std::to_string(copy_.company) : "WHERE 1 = 1";
  context_.LocalConnection.Execute("UPDATE " + context_.tableName + " SET UPD_FLAG = 1 " + filter);
}

void FullCopy::Finish() {
  if (!Truncates()) {
    context_.LocalConnection.Execute("DELETE FROM " + context_.tableName + " WHERE UPD_FLAG = 1");
  }
  context_.bookkeeping.SetTableLUTM(context_.tableName, NewLUTM);
  TableRecordset.reset();
  context_.log.WriteCopyCounts(context_.tableName, context_.job.counts);
}

void FullCopyTable(const CopyContext& context, const TableDescriptor& table) {
  RunCopy(context, table, SyncMethod::Full,
          [](const TableCopy& copy) { FullCopy(copy).CopyList(copy.table.listRanges); });
}

}  // namespace datacopy
