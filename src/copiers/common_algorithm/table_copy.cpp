#include "copiers/common_algorithm/table_copy.h"

namespace datacopy {
namespace {

struct FailureTexts {
  std::string source;
  std::string description;
};

std::string FormatFailedMessage(Messages& messages, const std::string& title,
                                const std::string& erp) {
  return messages.GetText("SLBL0507", {title, erp});
}

FailureTexts GenErrorMsg(Messages& messages, const std::string& title, SyncMethod copyType) {
  return {messages.GetText(copyType == SyncMethod::Full ? "SLBL0456" : "SLBL0512", {title}),
          FormatFailedMessage(messages, title, messages.GetText("STIT0095"))};
}

}  // namespace

void RunCopy(const CopyContext& context, const TableDescriptor& table, SyncMethod copyType,
             const std::function<void(const TableCopy&)>& steps) {
  HeldOpen held;  // Outlives the handler below, which logs a failure.
  try {
    steps({context, table, context.erp.GetCompanyNumber(), held});
  } catch (const std::exception& failure) {
    const auto texts =
        GenErrorMsg(context.messages, context.messages.GetText(table.titleKey), copyType);
    throw context.log.Escalate(failure, texts.source, texts.description);
  }
}

JavaDate TakePeriodEnd(const CopyContext& context) {
  const auto end = context.clock.GetCurrentJavaDate();
  context.erp.WaitForWritesInProgress();
  return end;
}

FieldColumns::FieldColumns(const TableCopy& copy, const Recordset& row, ObjectKind kind)
    : company_(copy.company), companyColumn_(row.ColumnIndex("COMP")) {
  for (const auto& field : copy.table.fields) {
    if (!field.needsCompleteObject || kind == ObjectKind::Complete) {
      targets_.push_back(
          {&field, row.ColumnIndex(field.column), FindKey(copy.table.keys, field.column)});
    }
  }
  flagColumn_ = row.ColumnIndex("upd_flag");
}

void FieldColumns::SetFields(Recordset& row, const ErpBusinessObject& record) const {
  Write(row, record, Held::Copied);
}

void FieldColumns::SetFieldsInPlace(Recordset& row, const ErpBusinessObject& record) const {
  Write(row, record, Held::InPlace);
}

void FieldColumns::Write(Recordset& row, const ErpBusinessObject& record, Held held) const {
  row.SetField(companyColumn_, company_);
  for (const auto& target : targets_) {
    const auto& field = *target.field;
    // Only a key column's value can change on its way; any other goes to the row as it is made,
    // or from where the record holds it.
    const bool asHeld = target.key == nullptr && !field.conversion;
    const auto* value = asHeld ? record.Held(field.getter) : nullptr;
    if (value != nullptr && held == Held::InPlace) {
      row.SetFieldInPlace(target.column, *value);
    } else if (value != nullptr) {
      row.SetField(target.column, *value);
    } else if (target.key == nullptr) {
      row.SetField(target.column, ValueOf(field, record));
    } else {
      row.SetField(target.column, FindableByKey(target.key, field.column, ValueOf(field, record)));
    }
  }
  row.SetField(flagColumn_, Integer{0});
}

void SetFields(const TableCopy& copy, Recordset& row, const ErpBusinessObject& record,
               ObjectKind kind) {
  FieldColumns(copy, row, kind).SetFields(row, record);
}

std::int64_t DeleteByKey(const TableCopy& copy, const Row& key, std::string_view firstEquals) {
  std::string text;
  return DeleteByKey(copy, key, firstEquals, text);
}

std::int64_t DeleteByKey(const TableCopy& copy, const Row& key, std::string_view firstEquals,
                         std::string& text) {
  const auto& context = copy.context;
  // Room for the key's column names and values, so that the text is made where it stands.
  constexpr std::size_t kRoomForKeys = 160;
  text.clear();
  text.reserve(kRoomForKeys + context.tableName.size());
  text.append("DELETE FROM ").append(context.tableName);
  AppendKeyCondition(text, context.sql, copy.table.keys, key, firstEquals);
  return context.LocalConnection.Execute(text);
}

}  // namespace datacopy
