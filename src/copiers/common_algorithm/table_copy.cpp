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

void SetFields(const TableCopy& copy, Recordset& row, const ErpBusinessObject& record,
               ObjectKind kind) {
  row.SetField("COMP", copy.company);
  for (const auto& field : copy.table.fields) {
    if (!field.needsCompleteObject || kind == ObjectKind::Complete) {
      row.SetField(field.column, FindableByKey(copy.table.keys, field.column,
                                               field.conversion(record, field.getter)));
    }
  }
  row.SetField("upd_flag", Integer{0});
}

std::int64_t DeleteByKey(const TableCopy& copy, const Row& key, std::string_view firstEquals) {
  const auto& context = copy.context;
  return context.LocalConnection.Execute(
      "DELETE FROM " + context.tableName +
      KeyCondition(context.sql, copy.table.keys, key, firstEquals));
}

}  // namespace datacopy
