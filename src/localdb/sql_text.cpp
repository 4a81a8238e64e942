#include "localdb/sql_text.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {

std::string SqlText::QuoteSql(std::string_view text) const {
  std::string quoted;
  AppendQuotedSql(quoted, text);
  return quoted;
}

void SqlText::AppendQuotedSql(std::string& statement, std::string_view text) const {
  if (text.find('\0') != std::string_view::npos) {
    throw Error(kInvalidValue, "QuoteSql", "A text for a statement holds a NUL character.");
  }
  statement += 'N';
  AppendQuoted(statement, text.empty() && IsOracle() ? " " : text, "'");
}

std::string SqlText::WrapDateLiteral(const std::string& dateTime) const {
  return IsOracle() ? "TO_DATE( '" + dateTime + "','yyyy-mm-dd HH24:MI:SS')"
                    : "CONVERT(DATETIME,'" + dateTime + "',120)";
}

std::string SqlText::JavaDateToLUTM(JavaDate date) const {
  return WrapDateLiteral(FormatDbDateTime(date.Utc()));
}

bool IsOneIdentifier(std::string_view text) {
  if (text.starts_with('"')) {
    return text.size() > 2 && text.find('"', 1) == text.size() - 1;
  }
  return !text.empty() && IsWordStart(text.front()) &&
         std::ranges::all_of(text, [](char character) {
           return IsWordStart(character) || IsDigit(character) || character == '$' ||
                  character == '#';
         });
}

}  // namespace datacopy
