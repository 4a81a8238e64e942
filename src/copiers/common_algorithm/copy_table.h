// All that the file of a plain table needs.
#pragma once

#include "copiers/common_algorithm/audit_copy.h"
#include "copiers/common_algorithm/full_copy.h"
#include "copiers/common_algorithm/table_descriptor.h"

namespace datacopy {

// Copies a table that has no logic of its own, by the method that the job asks for.
inline void CopyTable(const CopyContext& context, const TableDescriptor& table) {
  if (context.IsFullCopy()) {
    FullCopyTable(context, table);
  } else {
    AuditCopyTable(context, table);
  }
}

}  // namespace datacopy
