// The record elements of the master-data document, as text. Numbers and dates are in the user's
// regional format, but for a date that is a key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/recordset.h"

namespace datacopy {

// The first name is that of the element.
using XmlKeyNames = std::vector<std::string_view>;

// The current row, with its keys as attributes and its other columns as children. Throws when the
// recordset has no row or lacks a key.
std::string RecordsettoXMLString(const XmlKeyNames& keyNames, const Recordset& row,
                                 std::string_view status);

// A deleted key, with the values in the order of the names.
std::string DeleteInfotoXMLString(const XmlKeyNames& keyNames, const Row& keyValues,
                                  std::string_view status);

std::string EscapeXMLString(std::string_view text);

}  // namespace datacopy
