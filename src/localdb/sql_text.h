#pragma once

#include <string>
#include <string_view>

#include "platform/java_date.h"

namespace datacopy {

enum class DatabasePlatform { SqlServer = 1, Oracle = 2 };

// Writes values into statements in the form that a platform takes.
class SqlText {
 public:
  explicit SqlText(DatabasePlatform platform) : DbPlatform(platform) {}

  bool IsOracle() const { return DbPlatform == DatabasePlatform::Oracle; }

  // N'...' with each apostrophe doubled; on Oracle the empty text is N' '. Throws for a text that
  // holds NUL, at which a driver would cut the statement off.
  std::string QuoteSql(std::string_view text) const;

  // The same, appended to `statement`.
  void AppendQuotedSql(std::string& statement, std::string_view text) const;

  // The date expression of a text "yyyy-mm-dd hh:mm:ss".
  std::string WrapDateLiteral(const std::string& dateTime) const;

  // The date expression of the instant in UTC.
  std::string JavaDateToLUTM(JavaDate date) const;

 private:
  DatabasePlatform DbPlatform;
};

// Whether the text is exactly one identifier, plain or in double quotes.
bool IsOneIdentifier(std::string_view text);

}  // namespace datacopy
