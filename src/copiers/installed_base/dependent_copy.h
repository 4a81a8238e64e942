// The incremental copy of the tables tied to configurations: the configurations go first, the
// table's period ends where theirs did, and each record is filed under its service center.
#pragma once

#include <functional>

#include "copiers/common_algorithm/audit_copy.h"

namespace datacopy {

// Copies a dependent table that has no logic of its own, by the method that the job asks for.
void CopyDependentTable(const CopyContext& context, const TableDescriptor& table);

// Brings "CONFIGURATIONS" up to date, without its in-use flag and without contracts, and gives the
// instant up to which it did.
JavaDate CopyConfigurationsFirst(const CopyContext& context);

// The table's own changes, up to that instant.
void AuditCopyDependentTable(
    const CopyContext& context, const TableDescriptor& table, JavaDate configurationsEnd,
    const std::function<void(AuditCopy&, const AuditElement&)>& apply = &AuditCopy::Apply);

}  // namespace datacopy
