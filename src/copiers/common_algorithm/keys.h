// The key of a table, and the conditions that find a row by it. None of them names the company.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "localdb/sql_text.h"
#include "platform/database.h"
#include "platform/erp.h"

namespace datacopy {

enum class KeyForm { Text, Number, Fraction, Date };

struct KeyColumn {
  std::string_view column;
  std::string_view getter;
  KeyForm form;
};

// Compared as a quoted text, also when it is a number: PRIO = N'7'.
constexpr KeyColumn TextKey(std::string_view column, std::string_view getter) {
  return {column, getter, KeyForm::Text};
}

// Compared unquoted, with a blank for the sign: MATY =  1.
constexpr KeyColumn NumberKey(std::string_view column, std::string_view getter) {
  return {column, getter, KeyForm::Number};
}

// Compared unquoted, without that blank: MIQT = 2.5.
constexpr KeyColumn FractionKey(std::string_view column, std::string_view getter) {
  return {column, getter, KeyForm::Fraction};
}

// Compared with the date expression of the UTC date, or with IS NULL.
constexpr KeyColumn DateKey(std::string_view column, std::string_view getter) {
  return {column, getter, KeyForm::Date};
}

// What stands between the first key column and its value, in each of the three statements.
struct KeySpacing {
  std::string_view fullCopyDelete = " = ";
  std::string_view auditDelete = " = ";
  std::string_view auditSelect = " = ";
};

// The record's values of the key columns.
Row KeyValues(const std::vector<KeyColumn>& keys, const ErpBusinessObject& record);

// The same, into a row whose room is reused.
void AssignKeyValues(Row& values, const std::vector<KeyColumn>& keys,
                     const ErpBusinessObject& record);

// The key column of that name, or null when the column is no key column.
const KeyColumn* FindKey(const std::vector<KeyColumn>& keys, std::string_view column);

// The value to store in a column, of that key or of none, so that the key condition finds it
// again. That changes only two kinds of key value: no value for a text becomes the empty text, and
// a number keeps 15 digits.
Value FindableByKey(const KeyColumn* key, std::string_view column, Value value);

// " WHERE ... AND ...". Throws for an unquoted key that is no number.
std::string KeyCondition(const SqlText& sql, const std::vector<KeyColumn>& keys, const Row& values,
                         std::string_view firstEquals);

// The same, appended to the statement.
void AppendKeyCondition(std::string& statement, const SqlText& sql,
                        const std::vector<KeyColumn>& keys, const Row& values,
                        std::string_view firstEquals);

}  // namespace datacopy
