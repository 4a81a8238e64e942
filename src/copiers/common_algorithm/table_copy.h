// What the full copy and the audit copy have in common.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "copiers/common_algorithm/copy_context.h"
#include "copiers/common_algorithm/table_descriptor.h"
#include "platform/recordset.h"

namespace datacopy {

// One copy of one table for one company.
struct TableCopy {
  const CopyContext& context;
  const TableDescriptor& table;
  Integer company;
};

// The frame of every copy: gets the company number and runs the steps. Their failure is logged, and
// thrown with its number plus 100 and the texts of a failed copy of that type.
void RunCopy(const CopyContext& context, const TableDescriptor& table, SyncMethod copyType,
             const std::function<void(const TableCopy&)>& steps);

// Whether a record came from a list call or from the audit trail.
enum class ObjectKind { Complete, Audit };

// Writes the field map into the current row, without saving it.
void SetFields(const TableCopy& copy, Recordset& row, const ErpBusinessObject& record,
               ObjectKind kind);

// Deletes the rows of a key and gives their number.
std::int64_t DeleteByKey(const TableCopy& copy, const Row& key, std::string_view firstEquals);

}  // namespace datacopy
