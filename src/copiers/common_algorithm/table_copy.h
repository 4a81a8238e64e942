// What the full copy and the audit copy have in common.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "copiers/common_algorithm/copy_context.h"
#include "copiers/common_algorithm/table_descriptor.h"
#include "erp/closing_manager.h"
#include "platform/recordset.h"

namespace datacopy {

// What a copy holds open and gives back when it ends. After a failure the frame gives it back only
// once the failure is logged: first the pending row is cancelled and the recordset closed, then
// the manager is closed.
struct HeldOpen {
  std::optional<ClosingManager> manager;
  std::optional<Recordset> TableRecordset;  // Declared last, so given back first.
};

// One copy of one table for one company.
struct TableCopy {
  const CopyContext& context;
  const TableDescriptor& table;
  Integer company;
  HeldOpen& held;
};

// The frame of every copy: gets the company number and runs the steps. Their failure is logged, and
// thrown with its number plus 100 and the texts of a failed copy of that type; what the steps
// hold open is given back after the logging.
void RunCopy(const CopyContext& context, const TableDescriptor& table, SyncMethod copyType,
             const std::function<void(const TableCopy&)>& steps);

// Now, as the end of a period that is read after it. What the ERP was writing at this moment is
// written when it returns: a change that the ERP stamps while it writes it is read in the period
// that the stamp falls in, however long the writing takes.
JavaDate TakePeriodEnd(const CopyContext& context);

// Whether a record came from a list call or from the audit trail.
enum class ObjectKind { Complete, Audit };

// The field map of a table matched to the columns of its recordsets, so that the rows of a copy are
// written by position. It holds for every recordset of the table.
class FieldColumns {
 public:
  // Throws for a column that the recordset lacks.
  FieldColumns(const TableCopy& copy, const Recordset& row, ObjectKind kind);

  // Writes the field map into the current row, without saving it.
  void SetFields(Recordset& row, const ErpBusinessObject& record) const;

  // The same, but what the record holds is read where it holds it, so the row must be saved or
  // cancelled while the record is there.
  void SetFieldsInPlace(Recordset& row, const ErpBusinessObject& record) const;

 private:
  enum class Held { Copied, InPlace };
  void Write(Recordset& row, const ErpBusinessObject& record, Held held) const;

  struct Target {
    const Field* field;
    std::size_t column;
    const KeyColumn* key;  // Null when the column is no key column.
  };

  Integer company_;
  std::size_t companyColumn_;
  std::vector<Target> targets_;
  std::size_t flagColumn_;
};

// Writes the field map into the current row, without saving it.
void SetFields(const TableCopy& copy, Recordset& row, const ErpBusinessObject& record,
               ObjectKind kind);

// Deletes the rows of a key and gives their number.
std::int64_t DeleteByKey(const TableCopy& copy, const Row& key, std::string_view firstEquals);

// The same, with the statement written in `text`, whose room is reused from call to call.
std::int64_t DeleteByKey(const TableCopy& copy, const Row& key, std::string_view firstEquals,
                         std::string& text);

}  // namespace datacopy
