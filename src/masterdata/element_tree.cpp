#include "masterdata/element_tree.h"

#include <utility>

#include "masterdata/record_strings.h"
#include "platform/xml.h"

namespace datacopy {
namespace {

std::string NormalizeOpenTag(const std::string& openTag) {
  const auto element = NormalizeXmlElement(openTag + "/>");
  return element.substr(0, element.rfind('/'));
}

}  // namespace

XmlElement::XmlElement(std::string name)
    : name_(std::move(name)), openTag_(NormalizeOpenTag("<" + name_)) {}

void XmlElement::AddAttribute(std::string_view name, std::string_view value) {
  openTag_ =
      NormalizeOpenTag(openTag_ + " " + std::string(name) + "='" + EscapeXMLString(value) + "'");
}

void XmlElement::AppendChild(std::string_view text) { children_ += NormalizeXmlElement(text); }

void XmlElement::WriteStart(std::vector<std::string_view>& pieces) const {
  pieces.insert(pieces.end(), {openTag_, ">", children_});
}

void XmlElement::WriteEnd(std::vector<std::string_view>& pieces) const {
  pieces.insert(pieces.end(), {"</", name_, ">"});
}

ElementTree::ElementTree(Integer company, const std::string& timeStamp) : root_("VOMasterData") {
  root_.AddAttribute("COMP", std::to_string(company));
  root_.AddAttribute("TIME", timeStamp);
}

XmlElement& ElementTree::AddTableElement(const std::string& table) {
  auto& element = elements_.emplace_back(table);
  byTable_[table].unclaimed.push_back(&element);
  return element;
}

XmlElement& ElementTree::ServiceCenterElement(const std::string& table,
                                              const std::string& serviceCenter) {
  auto& [unclaimed, byServiceCenter] = byTable_[table];
  if (const auto found = byServiceCenter.find(serviceCenter); found != byServiceCenter.end()) {
    return *found->second;
  }
  auto& element = unclaimed.empty() ? AddTableElement(table) : *unclaimed.front();
  element.AddAttribute("SERVICECENTER", serviceCenter);
  unclaimed.pop_front();
  byServiceCenter.emplace(serviceCenter, &element);
  return element;
}

std::vector<std::string_view> ElementTree::Text() const {
  std::vector<std::string_view> pieces;
  root_.WriteStart(pieces);
  for (const auto& element : elements_) {
    element.WriteStart(pieces);
    element.WriteEnd(pieces);
  }
  root_.WriteEnd(pieces);
  return pieces;
}

}  // namespace datacopy
