#include "platform/sqlite/translation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {
namespace {

constexpr std::string_view kAnyText = "'";

Error StatementError(const std::string& description) {
  return {kDatabaseError, kEmbeddedDatabase, description};
}

// What a character is to the reading of a statement.
enum class CharacterClass : std::uint8_t { kOther, kBlank, kQuote, kDigit, kWordStart };

constexpr CharacterClass Classify(char character) {
  if (character == ' ' || character == '\t' || character == '\r' || character == '\n') {
    return CharacterClass::kBlank;
  }
  if (character == '\'' || character == '"' || character == '[') {
    return CharacterClass::kQuote;
  }
  if (IsDigit(character)) {
    return CharacterClass::kDigit;
  }
  return IsWordStart(character) ? CharacterClass::kWordStart : CharacterClass::kOther;
}

constexpr bool IsWordCharacter(char character) {
  return IsWordStart(character) || IsDigit(character);
}

// What the function gives for each byte. Looked up rather than worked out, as a statement is read
// a byte at a time.
template <typename Result>
constexpr std::array<Result, 256> TableOf(Result (*function)(char)) {
  std::array<Result, 256> table{};
  for (std::size_t code = 0; code < table.size(); ++code) {
    table.at(code) = function(static_cast<char>(code));
  }
  return table;
}

constexpr auto kClasses = TableOf(Classify);
constexpr auto kWordCharacters = TableOf(IsWordCharacter);

CharacterClass ClassOf(char character) { return kClasses[static_cast<unsigned char>(character)]; }

bool IsBlankCharacter(char character) { return ClassOf(character) == CharacterClass::kBlank; }

bool ContinuesWord(char character) {
  return kWordCharacters[static_cast<unsigned char>(character)];
}

enum class TokenKind : std::uint8_t {
  kEnd,     // Of the statement.
  kText,    // '...' or N'...'
  kName,    // "..." or [...]
  kNumber,  // Or a digit that begins none, as in 1e999.
  kWord,
  kSymbol,  // Any other character, on its own.
};

struct Token {
  std::string_view text;
  TokenKind kind = TokenKind::kEnd;
};

bool IsSymbol(const Token& token, char symbol) {
  return token.kind == TokenKind::kSymbol && token.text.front() == symbol;
}

// Whether the token is the word, in any case. The length alone rules out most tokens.
bool IsWord(const Token& token, std::string_view word) {
  return token.kind == TokenKind::kWord && token.text.size() == word.size() &&
         EqualsIgnoringCase(token.text, word);
}

// The value of a text literal, in which each mark is doubled.
std::string TextOf(std::string_view literal) {
  auto inner = literal.substr(literal.starts_with('N') ? 2 : 1);
  inner.remove_suffix(1);
  if (inner.find('\'') == std::string_view::npos) {
    return std::string(inner);
  }
  return ReplaceAll(std::string(inner), "''", "'");
}

// The length of the token whose opening mark stands at `opening`; npos when it is not closed.
std::size_t QuotedEnd(std::string_view text, std::size_t opening) {
  const char closing = text[opening] == '[' ? ']' : text[opening];
  auto at = text.find(closing, opening + 1);
  while (at != std::string_view::npos && text.substr(at + 1).starts_with(closing)) {
    at = text.find(closing, at + 2);
  }
  return at == std::string_view::npos ? at : at + 1;
}

// The same, but throws for a quotation that is not closed.
std::size_t QuotedLength(std::string_view text, std::size_t opening) {
  const auto length = QuotedEnd(text, opening);
  if (length == std::string_view::npos) {
    throw StatementError("A quotation in the statement is not closed.");
  }
  return length;
}

// The length of the opening of the text literal that begins the text, or 0 for none.
std::size_t TextOpening(std::string_view text) {
  return text.starts_with('\'') ? 1 : text.starts_with("N'") ? 2 : 0;
}

// Of the number that the library reads; a digit that begins none, as in 1e999, is a token of its
// own.
std::size_t NumberLength(std::string_view text) {
  // Up to 308 digits that no fraction or exponent follows always make a finite double, and are
  // told without parsing.
  const auto digits =
      static_cast<std::size_t>(std::ranges::find_if_not(text, IsDigit) - text.begin());
  const auto next = digits < text.size() ? text[digits] : ' ';
  if (next != '.' && next != 'e' && next != 'E' &&
      digits <= std::numeric_limits<double>::max_exponent10) {
    return digits;
  }
  auto rest = text;
  return TakeNumber(rest) ? text.size() - rest.size() : 1;
}

// Of a word, whose first character is known to begin one.
std::size_t WordLength(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::find_if_not(text.substr(1), ContinuesWord) -
                                  text.begin());
}

// The token at the start of a text that does not begin with a blank.
Token FrontToken(std::string_view text) {
  const char first = text.front();
  switch (ClassOf(first)) {
    case CharacterClass::kQuote:
      return {text.substr(0, QuotedLength(text, 0)),
              first == '\'' ? TokenKind::kText : TokenKind::kName};
    case CharacterClass::kDigit:
      return {text.substr(0, NumberLength(text)), TokenKind::kNumber};
    case CharacterClass::kWordStart:
      if (text.starts_with("N'")) {
        return {text.substr(0, QuotedLength(text, 1)), TokenKind::kText};
      }
      return {text.substr(0, WordLength(text)), TokenKind::kWord};
    default:
      return {text.substr(0, 1), TokenKind::kSymbol};
  }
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

  // What is not taken yet, beginning with the blanks before the next token.
  std::string_view Rest() const { return rest_; }

  Token Take() {
    const auto* blanksEnd = std::ranges::find_if_not(rest_, IsBlankCharacter);
    rest_.remove_prefix(static_cast<std::size_t>(blanksEnd - rest_.begin()));
    if (rest_.empty()) {
      return {};
    }
    const auto token = FrontToken(rest_);
    rest_.remove_prefix(token.text.size());
    return token;
  }

  // Takes the tokens of the pattern when they come next, and gives the one at its kAnyText.
  std::optional<std::string_view> TakeIf(std::initializer_list<std::string_view> pattern) {
    auto ahead = *this;
    std::string_view literal;
    for (const auto wanted : pattern) {
      const auto token = ahead.Take();
      if (wanted == kAnyText && token.kind == TokenKind::kText) {
        literal = token.text;
      } else if (!EqualsIgnoringCase(token.text, wanted)) {
        return std::nullopt;
      }
    }
    *this = ahead;
    return literal;
  }

 private:
  std::string_view rest_;
};

// A statement that begins with the two words is written otherwise in SQLite: as nothing where it
// has nothing to do in a file.
struct Rewording {
  std::string_view first;
  std::string_view second;
  std::string_view sqlite;
};

constexpr std::array<Rewording, 4> kRewordings{{{"SET", "DATEFORMAT", ""},
                                                {"ALTER", "SESSION", ""},
                                                {"TRUNCATE", "TABLE", "DELETE FROM"},
                                                {"UPDATE", "STATISTICS", "ANALYZE"}}};

// The rewording whose two words begin the statement. The first is taken already; takes the
// second.
const Rewording* TakeRewording(const Token& first, Tokens& tokens) {
  const auto* rewording = std::ranges::find_if(
      kRewordings, [&](const Rewording& candidate) { return IsWord(first, candidate.first); });
  return rewording != kRewordings.end() && tokens.TakeIf({rewording->second}) ? rewording : nullptr;
}

// The text literal of the date expression that begins with the token, if one does.
std::optional<std::string_view> TakeDateExpression(const Token& token, Tokens& tokens) {
  if (IsWord(token, "CONVERT")) {
    return tokens.TakeIf({"(", "DATETIME", ",", kAnyText, ",", "120", ")"});
  }
  if (IsWord(token, "TO_DATE")) {
    return tokens.TakeIf({"(", kAnyText, ",", "'yyyy-mm-dd HH24:MI:SS'", ")"});
  }
  return std::nullopt;
}

// The value of the literal that begins with the token, if one does.
std::optional<Value> TakeLiteral(const Token& token, bool afterEquals, Tokens& tokens) {
  switch (token.kind) {
    case TokenKind::kText:
      return TextOf(token.text);
    case TokenKind::kNumber:
      // Elsewhere a number can be part of the syntax, as in ORDER BY 1.
      return afterEquals ? std::optional<Value>(NumberValue(token.text)) : std::nullopt;
    case TokenKind::kWord:
      if (const auto date = TakeDateExpression(token, tokens)) {
        return RequireDate(TextOf(*date));
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Copies the statement from `uncopied` on with a "?" for each literal, reading on from the token
// taken last. The text between two literals goes over in one piece. Gives where the text literal
// that ends the statement begins, or npos when none does.
std::size_t TranslateFrom(std::string_view statement, std::string_view uncopied, Token token,
                          Tokens& tokens, Translation& translation) {
  auto closingText = std::string_view::npos;
  for (bool afterEquals = false; token.kind != TokenKind::kEnd; token = tokens.Take()) {
    if (IsSymbol(token, '?')) {
      translation.parameters.emplace_back();
    } else if (auto literal = TakeLiteral(token, afterEquals, tokens)) {
      const auto copied = static_cast<std::size_t>(token.text.data() - uncopied.data());
      translation.sql.append(uncopied.substr(0, copied)) += '?';
      uncopied = tokens.Rest();
      translation.parameters.push_back(std::move(literal));
      closingText = token.kind == TokenKind::kText
                        ? static_cast<std::size_t>(token.text.data() - statement.data())
                        : std::string_view::npos;
    }
    afterEquals = IsSymbol(token, '=');
  }
  translation.sql += uncopied;
  return uncopied.empty() ? closingText : std::string_view::npos;
}

// Translates into `translation`, and gives where the text literal that ends the statement begins,
// or npos when none does.
std::size_t Translate(std::string_view statement, Translation& translation) {
  translation.sql.clear();
  translation.parameters.clear();
  Tokens tokens(statement);
  auto uncopied = statement;
  auto token = tokens.Take();
  if (const auto* rewording = TakeRewording(token, tokens)) {
    if (rewording->sqlite.empty()) {
      return std::string_view::npos;
    }
    translation.sql = rewording->sqlite;
    uncopied = tokens.Rest();
    token = tokens.Take();
  }
  translation.sql.reserve(statement.size());
  return TranslateFrom(statement, uncopied, token, tokens, translation);
}

}  // namespace

Translation TranslateToSqlite(std::string_view statement) {
  Translation translation;
  Translate(statement, translation);
  return translation;
}

const Translation& Translator::Translate(std::string_view statement) {
  if (!TakeClosingText(statement)) {
    closingText_ = std::string_view::npos;  // Until the statement is read whole.
    closingText_ = datacopy::Translate(statement, translation_);
  }
  last_.assign(statement);
  return translation_;
}

// Everything before the literal reads as it did in the last statement: its characters are the same
// up to the literal's opening, each token is told by its characters and the one after it, and a
// date expression, which reads further ahead, ends with a parenthesis rather than a literal.
bool Translator::TakeClosingText(std::string_view statement) {
  if (closingText_ == std::string_view::npos || statement.size() <= closingText_) {
    return false;
  }
  const auto literal = statement.substr(closingText_);
  const auto opening = TextOpening(literal);
  if (opening == 0 ||
      statement.substr(0, closingText_ + opening) !=
          std::string_view(last_).substr(0, closingText_ + opening) ||
      QuotedEnd(literal, opening - 1) != literal.size()) {
    return false;
  }
  translation_.parameters.back() = TextOf(literal);
  return true;
}

DateTime RequireDate(const Value& value) {
  const auto date = DateTimeOf(value);
  if (!date) {
    throw StatementError("'" + ToInvariantText(value) + "' is not a date.");
  }
  return *date;
}

}  // namespace datacopy
