#pragma once

#include <filesystem>
#include <string>

namespace datacopy::bench {

// The floor of a full copy of addresses, over rows that are there: with the job's settings and the
// statements of its full copy, and nothing else. It marks the rows, commits a delete and an insert
// for each of the ERP's rows, both prepared once, and deletes the rows still marked.
void CopyAddressesBare(const std::filesystem::path& erpStore,
                       const std::filesystem::path& localDatabase);

// The floor of an incremental copy of labor rates whose trail holds an update of each row that is
// there: with the job's settings and the statements of each change, each committed on its own, and
// nothing else. For each change in the trail it finds the row by its key, updates all its columns
// and reads it back.
void ChangeLaborRatesBare(const std::filesystem::path& erpStore,
                          const std::filesystem::path& localDatabase);

// The floor of the same copy on a database server, over rows that are there: on one connection
// through the driver manager, the statements of the job's full copy and nothing else. It marks the
// rows, deletes each record's row by its key as text and inserts it, prepared once, and deletes the
// rows still marked.
void CopyAddressesBareOverOdbc(const std::filesystem::path& erpStore,
                               const std::string& connectionString);

}  // namespace datacopy::bench
