#pragma once

#include <filesystem>
#include <string>

namespace datacopy::bench {

// The floor of a full copy of addresses: reads the ERP's rows and commits a delete and an insert
// for each, both prepared once, with the job's settings and nothing else.
void CopyAddressesBare(const std::filesystem::path& erpStore,
                       const std::filesystem::path& localDatabase);

// The floor of the same copy on a database server, over rows that are there: on one connection
// through the driver manager, the statements of the job's full copy and nothing else. It marks the
// rows, deletes each record's row by its key as text and inserts it, prepared once, and deletes the
// rows still marked.
void CopyAddressesBareOverOdbc(const std::filesystem::path& erpStore,
                               const std::string& connectionString);

}  // namespace datacopy::bench
