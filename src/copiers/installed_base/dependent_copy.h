// The incremental copy of the tables tied to configurations: the configurations go first, the
// table's period ends where theirs did, and each record is filed under its service center.
#pragma once

#include <functional>

#include "copiers/common_algorithm/audit_copy.h"

namespace datacopy {

// Copies a dependent table that has no logic of its own, by the method that the job asks for.
void CopyDependentTable(const CopyContext& context, const TableDescriptor& table);

// Brings "CONFIGURATIONS" and their contracts up to date under their in-use flag, which the job has
// taken for this copy, and releases it as soon as they are done, also when they fail.
void CopyConfigurationsFirst(const CopyContext& context);

// The table's own changes, up to the last-update time of "CONFIGURATIONS".
void AuditCopyDependentTable(
    const CopyContext& context, const TableDescriptor& table,
    const std::function<void(AuditCopy&, const AuditElement&)>& apply = &AuditCopy::Apply);

}  // namespace datacopy
