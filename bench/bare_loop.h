#pragma once

#include <filesystem>

namespace datacopy::bench {

// The floor of a full copy of addresses: reads the ERP's rows and commits a delete and an insert
// for each, both prepared once, with the job's settings and nothing else.
void CopyAddressesBare(const std::filesystem::path& erpStore,
                       const std::filesystem::path& localDatabase);

}  // namespace datacopy::bench
