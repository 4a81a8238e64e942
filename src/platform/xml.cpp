/*
 * Checks and rewrites a single element with pugixml, and reads the texts below a document's root.
 * NormalizeXmlElement checks the characters of the raw text, parses it, checks the element names
 * in the tree and prints the tree into a string. ReadXmlChildTexts relies on the parser's own
 * checks.
 */
#include "platform/xml.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {
namespace {

Error XmlError(const std::string& cause) {
  return {kXmlError, "XML", "Not well-formed: " + cause + "."};
}

bool IsXmlCharacter(char32_t code) {
  return code >= 0x20 ? code != 0xFFFE && code != 0xFFFF
                      : code == '\t' || code == '\n' || code == '\r';
}

// ASCII is left to the parser, but for the colon, which would need a namespace.
bool IsNameCharacter(char32_t code) {
  // Both ends of a range belong to it. The gaps leave out signs such as the multiplication sign
  // 0xD7 and the division sign 0xF7.
  constexpr std::array<std::pair<char32_t, char32_t>, 6> kLetters{{{0xC0, 0xD6},
                                                                   {0xD8, 0xF6},
                                                                   {0xF8, 0x2FF},
                                                                   {0x370, 0x37D},
                                                                   {0x37F, 0x1FFF},
                                                                   {0x3001, 0xD7FF}}};
  if (code < 0x80) {
    return code != ':';
  }
  return std::ranges::any_of(
      kLetters, [&](auto range) { return range.first <= code && code <= range.second; });
}

// The parser is lenient: it takes any byte in a value, and any non-ASCII one in a name.
void RequireXmlCharacters(std::string_view text) {
  // Broken UTF-8 ends in DecodeUtf8's own error, before the first character is tested. That also
  // rules out surrogates and codes above 0x10FFFF, which IsXmlCharacter does not test.
  for (const char32_t code : DecodeUtf8(text)) {
    if (!IsXmlCharacter(code)) {
      throw XmlError("a value holds the character of code " + std::to_string(code));
    }
  }
}

void RequireXmlNames(const pugi::xml_document& document) {
  const auto misnamed = document.find_node([](pugi::xml_node node) {
    // Nodes of text have an empty name, which passes.
    return !std::ranges::all_of(DecodeUtf8(node.name()), IsNameCharacter);
  });
  if (!misnamed.empty()) {
    throw XmlError(std::string(misnamed.name()) + " cannot name an element");
  }
}

void Parse(pugi::xml_document& document, std::string_view text, unsigned options,
           pugi::xml_encoding encoding) {
  const auto result = document.load_buffer(text.data(), text.size(), options, encoding);
  if (result.status != pugi::status_ok) {
    throw XmlError(result.description());
  }
}

struct TextWriter final : pugi::xml_writer {
  // pugixml may hand over its output in several pieces, so each call must append.
  void write(const void* data, std::size_t size) override {
    text.append(static_cast<const char*>(data), size);
  }
  std::string text;
};

}  // namespace

std::string NormalizeXmlElement(std::string_view text) {
  RequireXmlCharacters(text);
  pugi::xml_document document;
  // Line ends and the whitespace in attributes stay as they are, because the flags that convert
  // them are left out. parse_ws_pcdata keeps a text of blanks alone, which the parser would
  // otherwise drop.
  Parse(document, text, pugi::parse_escapes | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  RequireXmlNames(document);
  TextWriter writer;
  document.document_element().print(writer, "", pugi::format_raw, pugi::encoding_utf8);
  // A reader would turn a bare carriage return into a line feed.
  return ReplaceAll(std::move(writer.text), "\r", "&#13;");
}

std::map<std::string, std::string, std::less<>> ReadXmlChildTexts(std::string_view document,
                                                                  const std::string& rootName) {
  pugi::xml_document parsed;
  Parse(parsed, document, pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_auto);
  std::map<std::string, std::string, std::less<>> texts;
  for (const auto child : parsed.child(rootName.c_str()).children()) {
    // Of several children with one name the first is kept, as emplace does not overwrite. A child
    // without text gives the empty text.
    texts.emplace(child.name(), child.text().get());
  }
  return texts;
}

}  // namespace datacopy
