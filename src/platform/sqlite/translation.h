#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace datacopy {

inline constexpr const char* kEmbeddedDatabase = "Embedded database";

// A statement in SQLite's dialect. Its literals have become parameters, so that statements which
// differ only in a key share one compiled form.
struct Translation {
  std::string sql;  // Empty for a statement that has nothing to do in a file.

  // One for each "?" of `sql`: the literal's value, or nothing where the statement had a "?"
  // itself.
  std::vector<std::optional<Value>> parameters;
};

// Translates a statement of either platform. Throws for a date expression that holds no date.
Translation TranslateToSqlite(std::string_view statement);

// The same, into a translation whose room is reused.
void TranslateToSqlite(std::string_view statement, Translation& translation);

// The value as a date column holds it. Throws when it is no date.
DateTime RequireDate(const Value& value);

}  // namespace datacopy
