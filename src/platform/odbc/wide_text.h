// Texts as the wide ODBC functions take them. Only those carry Unicode whatever the locale.
#pragma once

#include <string>
#include <string_view>

namespace datacopy {

// Throws when the text is not valid UTF-8.
std::u16string ToUtf16(std::string_view text);

// The same into a string that is there, which keeps its buffer while that is large enough. On a
// text that is not valid UTF-8 it throws and leaves the string as it was.
void AssignUtf16(std::u16string& wide, std::string_view text);

// Half a surrogate pair becomes the replacement character.
std::string ToUtf8(std::u16string_view text);

}  // namespace datacopy
