#pragma once

#include <string>

#include "erp/erp_company.h"
#include "localdb/bookkeeping.h"
#include "localdb/sql_text.h"
#include "masterdata/master_data_document.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "support/data_log.h"
#include "support/messages.h"

namespace datacopy {

enum class SyncMethod { Full = 1, Incremental = 2 };

// The fields of the job that copiers read and write.
struct JobFields {
  // Of the current table.
  CopyCounts counts;
};

// What the job hands to a copier: the table to copy, the method, and everything to do it with.
struct CopyContext {
  std::string tableName;
  SyncMethod syncMethod;
  JobFields& job;
  ErpCompany& erp;
  Connection& LocalConnection;
  SqlText sql;
  Bookkeeping& bookkeeping;
  MasterDataDocument& document;
  DataLog& log;
  Messages& messages;
  const Clock& clock;
  // The flag of the copier's first table, which the job has taken for this copy; else null.
  HeldFlag* firstTableFlag = nullptr;

  bool IsFullCopy() const { return syncMethod == SyncMethod::Full; }
};

// Copies one table: on return the rows, the counts, the last-update time, the count entry and the
// master-data records are written. A failure is logged and then thrown.
using CopyFunction = void (*)(const CopyContext&);

// How the job reaches the copy of a table.
struct Copier {
  // Not explicit: most tables have a copy and nothing else.
  Copier(CopyFunction function, const char* first = nullptr) : copy(function), firstTable(first) {}

  CopyFunction copy;
  // A table that an incremental copy brings up to date first, or null. The job takes its flag
  // before the copy starts, and reports the copier's own table in use while another job holds it.
  const char* firstTable;
};

}  // namespace datacopy
