#include "copiers/common_algorithm/keys.h"

#include <algorithm>
#include <optional>

#include "erp/dates.h"
#include "platform/text.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

// Nothing for a null date.
std::optional<std::string> KeyLiteral(const SqlText& sql, const KeyColumn& key,
                                      const Value& value) {
  switch (key.form) {
    case KeyForm::Text:
      if (const auto* text = std::get_if<std::string>(&value)) {
        return sql.QuoteSql(*text);
      }
      return sql.QuoteSql(ToInvariantText(value));
    case KeyForm::Number:
      return NumberText(RequireNumber(value, key.column));
    case KeyForm::Fraction:
      return ToInvariantNumber(RequireNumber(value, key.column));
    case KeyForm::Date:
      break;
  }
  const auto date = JavaDateToDbString(value);
  return date ? std::optional(sql.WrapDateLiteral(*date)) : std::nullopt;
}

}  // namespace

Row KeyValues(const std::vector<KeyColumn>& keys, const ErpBusinessObject& record) {
  Row values;
  values.reserve(keys.size());
  for (const auto& key : keys) {
    values.push_back(record.Get(key.getter));
  }
  return values;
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
  for (std::size_t index = 0; index < keys.size(); ++index) {
    const auto literal = KeyLiteral(sql, keys[index], values.at(index));
    const std::string_view joint = index == 0 ? " WHERE " : " AND ";
    const std::string_view comparison = !literal ? " IS NULL" : index == 0 ? firstEquals : " = ";
    const std::string_view operand = literal ? std::string_view(*literal) : std::string_view();
    condition.reserve(condition.size() + joint.size() + keys[index].column.size() +
                      comparison.size() + operand.size());
    condition.append(joint).append(keys[index].column).append(comparison).append(operand);
  }
  return condition;
}

}  // namespace datacopy
