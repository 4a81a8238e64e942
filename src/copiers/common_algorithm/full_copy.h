#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "copiers/common_algorithm/table_copy.h"

namespace datacopy {

// The steps of a full copy, which replaces a table's rows by what the ERP lists. Records stream
// through one by one; each statement is committed on its own.
class FullCopy {
 public:
  using RecordWriter = std::function<void(const ErpBusinessObject&)>;

  // Opens the manager and takes the new last-update time as the end of a period. The first list
  // call comes next. The manager and the recordset are held by the copy's frame, which gives them
  // back after a failure.
  explicit FullCopy(const TableCopy& copy, SessionUse session = SessionUse::Register);

  // The whole copy from one `List` call, with ReplaceRow or another writer for each record.
  void CopyList(const std::vector<Range>& ranges);
  void CopyList(const std::vector<Range>& ranges, const RecordWriter& write);

  // The whole copy around `writeRows`: marks or empties the table before, and afterwards sweeps it,
  // stores the last-update time, logs the count and closes the manager. When the first list call
  // gave no object, only the emptying and the closing happen.
  void ReplaceTable(bool isListed, const std::function<void()>& writeRows);

  // Replaces the rows of the record's key by the record's row, saved at once. A record that cannot
  // be read leaves them as they are; only a row that the database refuses costs them.
  void ReplaceRow(const ErpBusinessObject& record);

  ErpManager& Manager() { return *manager_; }

 private:
  bool Truncates() const { return copy_.table.oldRows == OldRows::Truncate; }
  void MarkRows();
  void Finish();

  const TableCopy& copy_;
  const CopyContext& context_;
  ClosingManager& manager_;
  std::string NewLUTM;
  std::optional<Recordset>& TableRecordset;
  std::optional<FieldColumns> fieldColumns_;  // Matched to the first recordset.

  // Of the record last replaced, kept for their room.
  Row key_;
  std::string deleteText_;
};

// The full copy of a table that has no logic of its own.
void FullCopyTable(const CopyContext& context, const TableDescriptor& table);

}  // namespace datacopy
