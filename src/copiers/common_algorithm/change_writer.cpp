#include "copiers/common_algorithm/change_writer.h"

#include <algorithm>
#include <utility>

#include "erp/dates.h"

namespace datacopy {
namespace {

constexpr int kNoDocument = 2030;
constexpr int kRecordStringFailed = 2060;

XmlKeyNames XmlKeyNamesOf(const TableDescriptor& table) {
  auto names = table.xmlKeyNames;
  if (names.empty()) {
    std::ranges::transform(table.keys, std::back_inserter(names), &KeyColumn::column);
  }
  return names;
}

// The key in the order of the names, with a date as its UTC text.
Row XmlKeyValues(const XmlKeyNames& names, const std::vector<KeyColumn>& keys, const Row& key) {
  Row values;
  for (const auto name : names) {
    const auto column = std::ranges::find(keys, name, &KeyColumn::column);
    const auto& value = key.at(static_cast<std::size_t>(column - keys.begin()));
    values.push_back(column->form == KeyForm::Date ? Value(GetDbDateString(value)) : value);
  }
  return values;
}

}  // namespace

ChangeWriter::ChangeWriter(const TableCopy& copy)
    : copy_(copy), context_(copy.context), xmlKeyNames_(XmlKeyNamesOf(copy.table)) {}

void ChangeWriter::StartDocument() {
  if (XmlTableNode == nullptr) {
    XmlTableNode = context_.document.ZelkInitializeXMLDocument(context_.tableName, copy_.company);
  }
  if (XmlTableNode == nullptr) {
    throw Error(kNoDocument, std::string(copy_.table.errorSource),
                context_.messages.GetText("SLBL0122"));
  }
}

void ChangeWriter::FileUnder(const std::string& serviceCenter) {
  XmlTableNode = &context_.document.GetServiceCenterNodeToUpdate(context_.tableName, serviceCenter);
}

void ChangeWriter::SaveDocument() {
  if (std::exchange(XmlTableNode, nullptr) != nullptr) {
    context_.document.SaveAndCloseXMLDocument(false);
  }
}

void ChangeWriter::Delete(const Row& key) {
  DeleteByKey(copy_, key, copy_.table.keySpacing.auditDelete);
  RecordDeletion(key);
}

ChangeWriter::Change ChangeWriter::Begin(const Row& key) { return Begin(Select(key)); }

ChangeWriter::Change ChangeWriter::Begin(Recordset rows) {
  Change change{std::move(rows), false};
  change.isNew = !change.rows.HasRow();
  if (change.isNew) {
    change.rows.AddNew();
  }
  ++(change.isNew ? context_.job.counts.InsertedCount : context_.job.counts.UpdatedCount);
  return change;
}

void ChangeWriter::Finish(Change& change, const ErpBusinessObject& record, ObjectKind kind) {
  SetFields(copy_, change.rows, record, kind);
  change.rows.Update();
  RecordRow(change.rows, KeyValues(copy_.table.keys, record), change.isNew ? "I" : "M");
}

void ChangeWriter::Drop(Change& change) {
  change.rows.CancelUpdate();
  --(change.isNew ? context_.job.counts.InsertedCount : context_.job.counts.UpdatedCount);
}

void ChangeWriter::InsertOrUpdate(const ErpBusinessObject& changed,
                                  const std::function<ErpRecord()>& readAgain) {
  auto change = Begin(KeyValues(copy_.table.keys, changed));
  const auto complete = readAgain ? readAgain() : nullptr;
  if (complete) {
    Finish(change, *complete, ObjectKind::Complete);
  } else {
    Finish(change, changed, ObjectKind::Audit);
  }
}

Recordset ChangeWriter::Select(const Row& key) const {
  return Recordset::OpenRows(context_.LocalConnection, context_.tableName, SelectCondition(key));
}

void ChangeWriter::Write(Recordset rows, const ErpBusinessObject& record, ObjectKind kind) {
  auto change = Begin(std::move(rows));
  Finish(change, record, kind);
}

void ChangeWriter::SaveModified(Recordset& rows, const Row& key) {
  rows.Update();
  ++context_.job.counts.UpdatedCount;
  RecordRow(rows, key, "M");
}

void ChangeWriter::RecordRow(Recordset& rows, const Row& key, std::string_view status) {
  rows.Requery(SelectCondition(key));
  AddRecord("RecordsettoXMLString",
            [&] { return RecordsettoXMLString(xmlKeyNames_, rows, status); });
  recordedKey_.clear();
  for (const auto name : xmlKeyNames_) {
    recordedKey_.push_back(rows.Field(name));
  }
}

std::string ChangeWriter::SelectCondition(const Row& key) const {
  return KeyCondition(context_.sql, copy_.table.keys, key, copy_.table.keySpacing.auditSelect);
}

void ChangeWriter::RecordDeletion(const Row& key) {
  auto values = XmlKeyValues(xmlKeyNames_, copy_.table.keys, key);
  AddRecord("DeleteInfotoXMLString",
            [&] { return DeleteInfotoXMLString(xmlKeyNames_, values, "D"); });
  recordedKey_ = std::move(values);
  ++context_.job.counts.DeletedCount;
}

void ChangeWriter::AddRecord(const char* builderName, const std::function<std::string()>& build) {
  std::string record;
  try {
    record = build();
  } catch (const std::exception& failure) {
    context_.log.WriteErrorLog(failure);
    throw Error(kRecordStringFailed, builderName, context_.messages.GetText("SLBL0373"));
  }
  context_.document.addRecordNodetoXML(*XmlTableNode, record);
}

}  // namespace datacopy
