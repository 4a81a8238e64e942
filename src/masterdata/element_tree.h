#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/value.h"

namespace datacopy {

// An element with its children as finished text, which takes a fraction of a node tree's memory.
class XmlElement {
 public:
  // Both throw for a name or a value that XML cannot hold, and then change nothing.
  explicit XmlElement(std::string name);
  void AddAttribute(std::string_view name, std::string_view value);

  // Throws when the text is not one well-formed element.
  void AppendChild(std::string_view text);

  void WriteStart(std::vector<std::string_view>& pieces) const;
  void WriteEnd(std::vector<std::string_view>& pieces) const;

 private:
  std::string name_;
  std::string openTag_;  // The start tag, but for its closing bracket.
  std::string children_;
};

// The root "VOMasterData" and its table elements. An element stays where it is while the tree
// lives.
class ElementTree {
 public:
  ElementTree(Integer company, const std::string& timeStamp);

  XmlElement& AddTableElement(const std::string& table);

  // The table's element of that service center. A center that has none yet claims an element that
  // has no center, or else gets a new one.
  XmlElement& ServiceCenterElement(const std::string& table, const std::string& serviceCenter);

  // The document's text, in pieces that point into the tree.
  std::vector<std::string_view> Text() const;

 private:
  struct TableElements {
    std::deque<XmlElement*> unclaimed;
    std::unordered_map<std::string, XmlElement*> byServiceCenter;
  };

  XmlElement root_;
  std::deque<XmlElement> elements_;
  std::unordered_map<std::string, TableElements> byTable_;
};

}  // namespace datacopy
