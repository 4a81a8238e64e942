/*
 * Works on the bytes of a text, except for DecodeUtf8, which turns a text into code points. The
 * case functions rest on Upper and Lower, which change ASCII letters alone, so the bytes of other
 * characters pass unchanged and a text keeps its length. TakeMultibyteCharacter serves DecodeUtf8
 * and shortens the view only once the character has passed its checks.
 */
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <bit>

#include "platform/error.h"

namespace datacopy {
namespace {

char Upper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

char Lower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

Error BrokenUtf8() { return {kInvalidValue, "Text", "A text is not valid UTF-8."}; }

// Takes one character of two or more bytes off the front of the text.
char32_t TakeMultibyteCharacter(std::string_view& text) {
  constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading one bits of the first byte give the length: 0xE2 is 11100010, so three bytes. A
  // count of 1 marks a follower byte, which cannot start a character.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || length > text.size()) {
    throw BrokenUtf8();
  }
  // Keeps the bits of the lead byte below the length marker; each follower then adds six: 0xE2
  // 0x82 0xAC gives 2, then 0x82, then 0x20AC.
  char32_t code = lead & (0x7FU >> length);
  for (const char follower : text.substr(1, length - 1)) {
    const auto byte = static_cast<unsigned char>(follower);
    if (std::countl_one(byte) != 1) {
      throw BrokenUtf8();
    }
    code = (code << 6U) | (byte & 0x3FU);
  }
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  // Refuses a character written in more bytes than it needs, such as 0xC0 0xAF for 0x2F, which
  // lies below the 0x80 where two bytes begin.
  if (code < kSmallestOfLength.at(length) || code > 0x10FFFF || isSurrogate) {
    throw BrokenUtf8();
  }
  text.remove_prefix(length);
  return code;
}

}  // namespace

std::string Trim(std::string_view text, std::string_view characters) {
  const auto first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) {
    return {};
  }
  return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, [](char a, char b) { return Lower(a) == Lower(b); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // A text shorter than the prefix gives a shorter piece, and the unequal lengths make the
  // comparison false.
  return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  auto at = text.find(from);
  if (at == std::string::npos) {
    return text;
  }
  // Written into a new text, as replacing in place would move the rest at every occurrence.
  std::string replaced;
  replaced.reserve(text.size());
  std::size_t done = 0;
  for (; at != std::string::npos; at = text.find(from, done)) {
    replaced.append(text, done, at - done).append(to);
    done = at + from.size();
  }
  return replaced.append(text, done);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty piece stays, so "a{}{}b" gives three pieces. An empty text gives one empty piece, so
  // the result has at least one element. The separator must not be empty, as it would be found at
  // the front for ever.
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const auto& piece : pieces) {
    // Compares addresses rather than contents, so that a later piece equal to the first still gets
    // its separator.
    if (&piece != &pieces.front()) {
      text += separator;
    }
    text += piece;
  }
  return text;
}

std::string Enquote(std::string_view text, std::string_view quote) {
  std::string quoted;
  AppendQuoted(quoted, text, quote);
  return quoted;
}

void AppendQuoted(std::string& quoted, std::string_view text, std::string_view quote) {
  quoted.reserve(quoted.size() + text.size() + 2 * quote.size());
  quoted.append(quote);
  // An empty mark would be found at the front without end, so it is ruled out. With ' as the mark,
  // it's becomes 'it''s'.
  for (auto at = text.find(quote); !quote.empty() && at != std::string_view::npos;
       at = text.find(quote)) {
    // Doubled where it stands inside.
    quoted.append(text.substr(0, at + quote.size())).append(quote);
    text.remove_prefix(at + quote.size());
  }
  quoted.append(text).append(quote);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) {
    if (static_cast<unsigned char>(text.front()) < 0x80) {
      characters += static_cast<char32_t>(text.front());
      text.remove_prefix(1);
    } else {
      characters += TakeMultibyteCharacter(text);
    }
  }
  return characters;
}

}  // namespace datacopy
