#pragma once

#include <memory>
#include <string>

#include "platform/erp.h"
#include "platform/erp_store/catalogue.h"

namespace datacopy {

// Reads the rows of an audit source that meet the criteria, in the order of `audit_seq`.
std::unique_ptr<AuditReader> ReadStoredTrail(const std::shared_ptr<Catalogue>& catalogue,
                                             const std::string& sourceName,
                                             const AuditCriteria& criteria);

}  // namespace datacopy
