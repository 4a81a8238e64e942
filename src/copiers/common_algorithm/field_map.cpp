#include "copiers/common_algorithm/field_map.h"

#include "erp/dates.h"
#include "platform/text.h"
#include "support/numbers.h"

namespace datacopy {

Value Trimmed(const ErpBusinessObject& record, std::string_view getter) {
  return Trim(ToRegionalText(record.Get(getter)));
}

Value NullWhenBlank(const ErpBusinessObject& record, std::string_view getter) {
  auto value = record.Get(getter);
  return IsBlank(ToInvariantText(value)) ? Value() : value;
}

Value UtcDate(const ErpBusinessObject& record, std::string_view getter) {
  const auto text = JavaDateToDbString(record.Get(getter));
  return text ? Value(*text) : Value();
}

Conversion Rounded(int decimals) {
  return [decimals](const ErpBusinessObject& record, std::string_view getter) -> Value {
    const auto value = record.Get(getter);
    return IsNull(value) ? 0.0 : RoundValue(RequireNumber(value, getter), decimals);
  };
}

Field CompleteOnly(Field field) {
  field.needsCompleteObject = true;
  return field;
}

}  // namespace datacopy
