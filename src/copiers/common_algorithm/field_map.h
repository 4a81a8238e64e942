// Which getter fills which column, and how.
#pragma once

#include <functional>
#include <string_view>

#include "platform/erp.h"

namespace datacopy {

// Reads a getter of a record and gives the value for the column.
using Conversion = std::function<Value(const ErpBusinessObject& record, std::string_view getter)>;

Value Unchanged(const ErpBusinessObject& record, std::string_view getter);

// As text, without blanks at either end.
Value Trimmed(const ErpBusinessObject& record, std::string_view getter);

// Unchanged, but NULL when its text is blank.
Value NullWhenBlank(const ErpBusinessObject& record, std::string_view getter);

// An ERP date as its UTC text; NULL for a null date.
Value UtcDate(const ErpBusinessObject& record, std::string_view getter);

// A number with that many decimals; 0 for no value. Anything else throws.
Conversion Rounded(int decimals);

struct Field {
  std::string_view column;
  std::string_view getter;
  Conversion conversion = Unchanged;
  bool needsCompleteObject = false;
};

// A field that only a listed record has. A row written from the audit trail's object keeps its
// value.
Field CompleteOnly(Field field);

}  // namespace datacopy
