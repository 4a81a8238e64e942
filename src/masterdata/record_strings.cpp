#include "masterdata/record_strings.h"

#include <algorithm>

#include "platform/text.h"

namespace datacopy {
namespace {

bool IsPrimaryKey(const XmlKeyNames& keyNames, std::string_view fieldName) {
  return std::ranges::find(keyNames, fieldName) != keyNames.end();
}

std::string Attribute(std::string_view name, const Value& value) {
  const bool isDate = std::holds_alternative<DateTime>(value);
  return " " + ToUpper(name) + "='" +
         EscapeXMLString(isDate ? ToInvariantText(value) : ToRegionalText(value)) + "'";
}

// The start tag, but for its closing bracket.
std::string OpenRecord(const XmlKeyNames& keyNames, const Row& keyValues, std::string_view status) {
  auto text = "<" + ToUpper(keyNames.at(0));
  for (std::size_t index = 0; index < keyNames.size(); ++index) {
    text += Attribute(keyNames[index], keyValues.at(index));
  }
  return text + Attribute("STATUS", std::string(status));
}

std::string Child(const std::string& name, const Value& value) {
  const auto text = ToRegionalText(value);
  return "<" + name + ">" + (IsBlank(text) ? "" : EscapeXMLString(text)) + "</" + name + ">";
}

}  // namespace

std::string RecordsettoXMLString(const XmlKeyNames& keyNames, const Recordset& row,
                                 std::string_view status) {
  Row keyValues;
  for (const auto name : keyNames) {
    keyValues.push_back(row.Field(name));
  }
  auto text = OpenRecord(keyNames, keyValues, status) + ">";
  for (std::size_t index = 0; index < row.Columns().size(); ++index) {
    const auto name = ToUpper(row.Columns()[index].name);
    if (name != "COMP" && name != "UPD_FLAG" && !IsPrimaryKey(keyNames, name)) {
      text += Child(name, row.CurrentRow()[index]);
    }
  }
  return text + "</" + ToUpper(keyNames.front()) + ">";
}

std::string DeleteInfotoXMLString(const XmlKeyNames& keyNames, const Row& keyValues,
                                  std::string_view status) {
  return OpenRecord(keyNames, keyValues, status) + "/>";
}

std::string EscapeXMLString(std::string_view text) {
  auto escaped = ReplaceAll(std::string(text), "&", "&amp;");
  escaped = ReplaceAll(std::move(escaped), "'", "&apos;");
  escaped = ReplaceAll(std::move(escaped), "\"", "&quot;");
  escaped = ReplaceAll(std::move(escaped), "<", "&lt;");
  return ReplaceAll(std::move(escaped), ">", "&gt;");
}

}  // namespace datacopy
