// Which getter fills which column, and how.
#pragma once

#include <functional>
#include <string_view>

#include "platform/erp.h"

namespace datacopy {

// Reads a getter of a record and gives the value for the column.
using Conversion = std::function<Value(const ErpBusinessObject& record, std::string_view getter)>;

// As text, without blanks at either end.
Value Trimmed(const ErpBusinessObject& record, std::string_view getter);

// The getter's value, but NULL when its text is blank.
Value NullWhenBlank(const ErpBusinessObject& record, std::string_view getter);

// An ERP date as its UTC text; NULL for a null date.
Value UtcDate(const ErpBusinessObject& record, std::string_view getter);

// A number with that many decimals; 0 for no value. Anything else throws.
Conversion Rounded(int decimals);

struct Field {
  std::string_view column;
  std::string_view getter;
  Conversion conversion;  // None for the getter's value as it is.
  bool needsCompleteObject = false;
};

// The value of the field's getter, converted.
inline Value ValueOf(const Field& field, const ErpBusinessObject& record) {
  return field.conversion ? field.conversion(record, field.getter) : record.Get(field.getter);
}

// A field that only a listed record has. A row written from the audit trail's object keeps its
// value.
Field CompleteOnly(Field field);

}  // namespace datacopy
