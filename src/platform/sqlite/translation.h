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

// Translates statement after statement. One that differs from the last only in the text literal
// that ends both keeps the last one's translation, with the new literal's value.
class Translator {
 public:
  // Valid until the next call.
  const Translation& Translate(std::string_view statement);

 private:
  bool TakeClosingText(std::string_view statement);

  Translation translation_;
  std::string last_;
  std::size_t closingText_ = std::string_view::npos;  // Where last_'s closing text literal begins.
};

// The value as a date column holds it. Throws when it is no date.
DateTime RequireDate(const Value& value);

}  // namespace datacopy
