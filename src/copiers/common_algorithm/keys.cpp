#include "copiers/common_algorithm/keys.h"

#include <algorithm>
#include <optional>

#include "erp/dates.h"
#include "platform/text.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

// Appends the key's literal to the condition. A null date has none: that gives false, and nothing
// is appended.
bool AppendKeyLiteral(std::string& condition, const SqlText& sql, const KeyColumn& key,
                      const Value& value) {
  switch (key.form) {
    case KeyForm::Text:
      if (const auto* text = std::get_if<std::string>(&value)) {
        sql.AppendQuotedSql(condition, *text);
      } else {
        sql.AppendQuotedSql(condition, ToInvariantText(value));
      }
      return true;
    case KeyForm::Number:
      condition += NumberText(RequireNumber(value, key.column));
      return true;
    case KeyForm::Fraction:
      condition += ToInvariantNumber(RequireNumber(value, key.column));
      return true;
    case KeyForm::Date:
      break;
  }
  const auto date = JavaDateToDbString(value);
  if (date) {
    condition += sql.WrapDateLiteral(*date);
  }
  return date.has_value();
}

}  // namespace

Row KeyValues(const std::vector<KeyColumn>& keys, const ErpBusinessObject& record) {
  Row values;
  AssignKeyValues(values, keys, record);
  return values;
}

void AssignKeyValues(Row& values, const std::vector<KeyColumn>& keys,
                     const ErpBusinessObject& record) {
  values.resize(keys.size());
  for (std::size_t index = 0; index < keys.size(); ++index) {
    if (const auto* held = record.Held(keys[index].getter)) {
      values[index] = *held;
    } else {
      values[index] = record.Get(keys[index].getter);
    }
  }
}

const KeyColumn* FindKey(const std::vector<KeyColumn>& keys, std::string_view column) {
  const auto key = std::ranges::find_if(
      keys, [&](const KeyColumn& each) { return EqualsIgnoringCase(each.column, column); });
  return key != keys.end() ? &*key : nullptr;
}

Value FindableByKey(const KeyColumn* key, std::string_view column, Value value) {
  const auto* number = std::get_if<double>(&value);
  if ((number == nullptr && !IsNull(value)) || key == nullptr || key->form == KeyForm::Date) {
    return value;
  }
  return number != nullptr ? Value(RequireNumber(ToInvariantNumber(*number), column)) : Value("");
}

std::string KeyCondition(const SqlText& sql, const std::vector<KeyColumn>& keys, const Row& values,
                         std::string_view firstEquals) {
  std::string condition;
  AppendKeyCondition(condition, sql, keys, values, firstEquals);
  return condition;
}

void AppendKeyCondition(std::string& statement, const SqlText& sql,
                        const std::vector<KeyColumn>& keys, const Row& values,
                        std::string_view firstEquals) {
  for (std::size_t index = 0; index < keys.size(); ++index) {
    statement.append(index == 0 ? " WHERE " : " AND ").append(keys[index].column);
    const auto comparisonAt = statement.size();
    statement.append(index == 0 ? firstEquals : " = ");
    if (!AppendKeyLiteral(statement, sql, keys[index], values.at(index))) {
      statement.resize(comparisonAt);
      statement.append(" IS NULL");
    }
  }
}

}  // namespace datacopy
