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

  bool IsFullCopy() const { return syncMethod == SyncMethod::Full; }
};

// Copies one table: on return the rows, the counts, the last-update time, the count entry and the
// master-data records are written. A failure is logged and then thrown.
using Copier = void (*)(const CopyContext&);

}  // namespace datacopy
