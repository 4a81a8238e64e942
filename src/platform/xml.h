// XML 1.0 in UTF-8. Each function throws for what is not well-formed.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace datacopy {

// Parses a text that holds one element and writes it out in the form in which it is saved: no
// character of a value is lost or changed when a reader parses that form.
std::string NormalizeXmlElement(std::string_view text);

// The texts of the children of a document's root, by name. Empty when the root has another name.
std::map<std::string, std::string, std::less<>> ReadXmlChildTexts(std::string_view document,
                                                                  const std::string& rootName);

}  // namespace datacopy
