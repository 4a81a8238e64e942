#pragma once

#include <string_view>
#include <vector>

#include "copiers/common_algorithm/field_map.h"
#include "copiers/common_algorithm/keys.h"
#include "copiers/common_algorithm/ranges.h"
#include "copiers/common_algorithm/relist.h"

namespace datacopy {

// Which rows a full copy replaces.
enum class OldRows {
  SweepCompany,       // The company's rows are marked, and deleted at the end unless written again.
  SweepAllCompanies,  // The same for every row.
  Truncate,           // The table is emptied first.
};

// All that differs from one plain table to another.
struct TableDescriptor {
  std::string_view manager;
  std::string_view businessObject;
  std::string_view titleKey;     // The label key of the table's title in failure texts.
  std::string_view errorSource;  // The source of the error that there is no master-data document.

  std::vector<KeyColumn> keys;
  KeySpacing keySpacing;
  std::vector<std::string_view> xmlKeyNames;  // Where they are not the key columns in key order.

  OldRows oldRows = OldRows::SweepCompany;
  std::vector<Range> listRanges;

  std::vector<AuditParameter> auditParameters;
  std::vector<std::string_view> outputFields;
  Relist relist;  // None where the audit object has all the fields.

  // Every row also gets the company number in COMP, and 0 in UPD_FLAG.
  std::vector<Field> fields;
};

}  // namespace datacopy
