// Operations on UTF-8 texts. Case is that of the ASCII letters, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace datacopy {

// The text without the given characters, blanks by default, at either end.
std::string Trim(std::string_view text, std::string_view characters = " ");
bool IsBlank(std::string_view text);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// Whether the character is an ASCII letter, an underscore or a byte of a non-ASCII character.
constexpr bool IsWordStart(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         character == '_' || static_cast<unsigned char>(character) >= 0x80;
}

// Replaces every occurrence of `from`, which must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The pieces between the separators, the empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The text between two `quote` marks, with each such mark inside it doubled.
std::string Enquote(std::string_view text, std::string_view quote);

// The same, appended to `quoted`.
void AppendQuoted(std::string& quoted, std::string_view text, std::string_view quote);

// The characters of the text. Throws when it is not valid UTF-8.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace datacopy
