#include "platform/odbc/wide_text.h"

#include <array>

#include "platform/text.h"

namespace datacopy {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPairedCode = 0x10000;

bool IsAmong(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFU) == surrogates; }

char32_t TakeCharacter(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (IsAmong(kHighSurrogates, first) && !text.empty() && IsAmong(kLowSurrogates, text.front())) {
    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstPairedCode + ((first - kHighSurrogates) << 10U) + (second - kLowSurrogates);
  }
  return IsAmong(kHighSurrogates, first) || IsAmong(kLowSurrogates, first) ? U'\uFFFD' : first;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr std::array<char32_t, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
  unsigned followers = 0;
  for (const char32_t limit : {0x80U, 0x800U, 0x10000U}) {
    followers += code >= limit ? 1 : 0;
  }
  text += static_cast<char>(kLeadMarks.at(followers) | (code >> (6 * followers)));
  while (followers-- > 0) {
    text += static_cast<char>(0x80U | ((code >> (6 * followers)) & 0x3FU));
  }
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string wide;
  for (const char32_t code : DecodeUtf8(text)) {
    if (code < kFirstPairedCode) {
      wide += static_cast<char16_t>(code);
    } else {
      wide += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPairedCode) >> 10U));
      wide += static_cast<char16_t>(kLowSurrogates + (code & 0x3FFU));
    }
  }
  return wide;
}

std::string ToUtf8(std::u16string_view text) {
  std::string narrow;
  while (!text.empty()) {
    AppendUtf8(narrow, TakeCharacter(text));
  }
  return narrow;
}

}  // namespace datacopy
