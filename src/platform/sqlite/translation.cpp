#include "platform/sqlite/translation.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {
namespace {

constexpr std::string_view kAnyText = "'";

Error StatementError(const std::string& description) {
  return {kDatabaseError, kEmbeddedDatabase, description};
}

bool IsTextLiteral(std::string_view token) {
  return token.starts_with('\'') || token.starts_with("N'");
}

std::string TextOf(std::string_view literal) {
  const auto inner = literal.substr(literal.find('\'') + 1);
  return ReplaceAll(std::string(inner.substr(0, inner.size() - 1)), "''", "'");
}

// The length of the token whose opening mark stands at `opening`.
std::size_t QuotedLength(std::string_view text, std::size_t opening) {
  const char closing = text[opening] == '[' ? ']' : text[opening];
  auto at = text.find(closing, opening + 1);
  while (at != std::string_view::npos && text.substr(at + 1).starts_with(closing)) {
    at = text.find(closing, at + 2);
  }
  if (at == std::string_view::npos) {
    throw StatementError("A quotation in the statement is not closed.");
  }
  return at + 1;
}

std::size_t TokenLength(std::string_view text) {
  const char first = text.front();
  if (text.starts_with("N'")) {
    return QuotedLength(text, 1);
  }
  if (first == '\'' || first == '"' || first == '[') {
    return QuotedLength(text, 0);
  }
  if (auto rest = text; IsDigit(first) && TakeNumber(rest)) {
    return text.size() - rest.size();
  }
  if (!IsWordStart(first)) {
    return 1;
  }
  const auto* end =
      std::ranges::find_if(text, [](char next) { return !IsWordStart(next) && !IsDigit(next); });
  return static_cast<std::size_t>(end - text.begin());
}

Value NumberValue(std::string_view token) {
  std::int64_t whole = 0;
  const auto [end, problem] = std::from_chars(token.begin(), token.end(), whole);
  return problem == std::errc{} && end == token.end() ? Value(whole)
                                                      : Value(TakeNumber(token).value_or(0));
}

// Reads a statement token by token.
class Tokens {
 public:
  explicit Tokens(std::string_view statement) : rest_(statement) {}

  std::string_view TakeBlanks() {
    return TakeFront(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
  }

  // Empty at the end of the statement.
  std::string_view Take() {
    TakeBlanks();
    return TakeFront(rest_.empty() ? 0 : TokenLength(rest_));
  }

  // Takes the tokens of the pattern when they come next, and gives the one at its kAnyText.
  std::optional<std::string_view> TakeIf(std::initializer_list<std::string_view> pattern) {
    auto ahead = *this;
    std::string_view literal;
    for (const auto wanted : pattern) {
      const auto token = ahead.Take();
      if (wanted == kAnyText && IsTextLiteral(token)) {
        literal = token;
      } else if (!EqualsIgnoringCase(token, wanted)) {
        return std::nullopt;
      }
    }
    *this = ahead;
    return literal;
  }

 private:
  std::string_view TakeFront(std::size_t length) {
    const auto front = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return front;
  }

  std::string_view rest_;
};

// The text literal of the date expression that begins with the token, if one does.
std::optional<std::string_view> TakeDateExpression(std::string_view token, Tokens& tokens) {
  if (EqualsIgnoringCase(token, "CONVERT")) {
    return tokens.TakeIf({"(", "DATETIME", ",", kAnyText, ",", "120", ")"});
  }
  if (EqualsIgnoringCase(token, "TO_DATE")) {
    return tokens.TakeIf({"(", kAnyText, ",", "'yyyy-mm-dd HH24:MI:SS'", ")"});
  }
  return std::nullopt;
}

// The value of the literal that begins with the token, if one does.
std::optional<Value> TakeLiteral(std::string_view token, std::string_view previous,
                                 Tokens& tokens) {
  if (IsTextLiteral(token)) {
    return TextOf(token);
  }
  // Elsewhere a number can be part of the syntax, as in ORDER BY 1.
  if (IsDigit(token.front()) && previous == "=") {
    return NumberValue(token);
  }
  if (const auto date = TakeDateExpression(token, tokens)) {
    return RequireDate(TextOf(*date));
  }
  return std::nullopt;
}

void TranslateRest(Tokens& tokens, Translation& translation) {
  for (std::string_view previous;;) {
    translation.sql += tokens.TakeBlanks();
    const auto token = tokens.Take();
    if (token.empty()) {
      return;
    }
    auto literal = TakeLiteral(token, previous, tokens);
    const bool isParameter = literal || token == "?";
    translation.sql += isParameter ? "?" : token;
    if (isParameter) {
      translation.parameters.push_back(std::move(literal));
    }
    previous = token;
  }
}

}  // namespace

Translation TranslateToSqlite(std::string_view statement) {
  Tokens tokens(statement);
  Translation translation;
  if (tokens.TakeIf({"SET", "DATEFORMAT"}) || tokens.TakeIf({"ALTER", "SESSION"})) {
    return translation;
  }
  translation.sql.reserve(statement.size());
  if (tokens.TakeIf({"TRUNCATE", "TABLE"})) {
    translation.sql = "DELETE FROM";
  } else if (tokens.TakeIf({"UPDATE", "STATISTICS"})) {
    translation.sql = "ANALYZE";
  }
  TranslateRest(tokens, translation);
  return translation;
}

DateTime RequireDate(const Value& value) {
  const auto date = DateTimeOf(value);
  if (!date) {
    throw StatementError("'" + ToInvariantText(value) + "' is not a date.");
  }
  return *date;
}

}  // namespace datacopy
