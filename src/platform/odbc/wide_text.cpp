/*
 * Converts text between UTF-8 and UTF-16. Towards UTF-16 the leading ASCII part is widened byte by
 * byte and the rest is decoded to code points first, so that the exact length is known before
 * anything is written. Towards UTF-8 one character at a time is taken off the front and appended
 * as bytes.
 */
#include "platform/odbc/wide_text.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace datacopy {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPairedCode = 0x10000;
constexpr unsigned char kFirstMultibyte = 0x80;

// Each half of a pair covers 1024 values, so clearing the low ten bits leaves the start of its
// range: 0xDBFF gives 0xD800.
bool IsAmong(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFU) == surrogates; }

char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (IsAmong(kHighSurrogates, first) && !text.empty() && IsAmong(kLowSurrogates, text.front())) {
    const char32_t second = text.front();
    text.remove_prefix(1);
    // The units 0xD83D 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return kFirstPairedCode + ((first - kHighSurrogates) << 10U) + (second - kLowSurrogates);
  }
  // A half without its partner uses up only itself; the unit after it is read as a character of
  // its own.
  return IsAmong(kHighSurrogates, first) || IsAmong(kLowSurrogates, first) ? U'\uFFFD' : first;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr std::array<char32_t, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
  unsigned followers = 0;
  // Each limit reached adds a byte: 0x20AC reaches two, so it becomes 0xE2 0x82 0xAC.
  for (const char32_t limit : {0x80U, 0x800U, 0x10000U}) {
    followers += code >= limit ? 1 : 0;
  }
  text += static_cast<char>(kLeadMarks.at(followers) | (code >> (6 * followers)));
  while (followers-- > 0) {
    text += static_cast<char>(0x80U | ((code >> (6 * followers)) & 0x3FU));
  }
}

std::size_t AsciiLength(std::string_view text) {
  const auto isMultibyte = [](char byte) {
    return static_cast<unsigned char>(byte) >= kFirstMultibyte;
  };
  return static_cast<std::size_t>(std::ranges::find_if(text, isMultibyte) - text.begin());
}

// Gives the place after the character's units.
char16_t* PutUtf16(char16_t* unit, char32_t code) {
  if (code < kFirstPairedCode) {
    *unit++ = static_cast<char16_t>(code);
  } else {
    *unit++ = static_cast<char16_t>(kHighSurrogates + ((code - kFirstPairedCode) >> 10U));
    *unit++ = static_cast<char16_t>(kLowSurrogates + (code & 0x3FFU));
  }
  return unit;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string wide;
  AssignUtf16(wide, text);
  return wide;
}

// Most texts are ASCII throughout, or for long: that part needs no decoding.
void AssignUtf16(std::u16string& wide, std::string_view text) {
  const auto ascii = AsciiLength(text);
  // Decoded before the resize, so that a throw finds the string untouched.
  const auto others = ascii == text.size() ? std::u32string() : DecodeUtf8(text.substr(ascii));
  const auto paired =
      std::ranges::count_if(others, [](char32_t code) { return code >= kFirstPairedCode; });
  // PutUtf16 does not check for room, so the count must be exact: "a", U+00E9 and U+1F600 need 1 +
  // 2 + 1 = 4 units.
  wide.resize(ascii + others.size() + static_cast<std::size_t>(paired));
  auto* unit = std::ranges::transform(text.substr(0, ascii), wide.data(), [](char byte) {
                 return static_cast<char16_t>(byte);
               }).out;
  for (const char32_t code : others) {
    unit = PutUtf16(unit, code);
  }
}

std::string ToUtf8(std::u16string_view text) {
  std::string narrow;
  while (!text.empty()) {
    AppendUtf8(narrow, TakeCharacter(text));
  }
  return narrow;
}

}  // namespace datacopy
