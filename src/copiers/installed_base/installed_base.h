// The copiers of the installed base: configurations and the tables tied to them.
#pragma once

#include "copiers/common_algorithm/copy_context.h"

namespace datacopy {

// The table of the configurations, under this name for every copier but their own. An incremental
// copy of a table tied to them brings it up to date first.
inline constexpr const char* kConfigurationsTable = "CONFIGURATIONS";

void CopyConfigurationTopObjects(const CopyContext& context);
void CopyConfigurationVersions(const CopyContext& context);
void CopyConfigurations(const CopyContext& context);
void CopyObjectGroups(const CopyContext& context);
void CopyObjectRelations(const CopyContext& context);
void CopyObjects(const CopyContext& context);
void CopyTaxRates(const CopyContext& context);

// The incremental copy of configurations, followed by that of their contracts over the same
// period. Their shared last-update time moves to its end only once both have read it.
void AuditCopyConfigurationsAndContracts(const CopyContext& context);

// Applies the period's contract changes to the configurations table, adding to the counts so far,
// and stores the period's end as the last-update time.
void AuditCopyConfigurationContracts(const CopyContext& context, AuditPeriod period);

}  // namespace datacopy
