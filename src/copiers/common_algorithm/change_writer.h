#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "copiers/common_algorithm/table_copy.h"
#include "masterdata/record_strings.h"

namespace datacopy {

// Applies single changes to the local table, counts them, and records them in the master-data
// document. Keys are given as the values of the key columns.
class ChangeWriter {
 public:
  explicit ChangeWriter(const TableCopy& copy);

  // Adds the table's element to the document, once. Throws error 2030 when there is no document.
  // It comes before any record.
  void StartDocument();

  // The records that follow go into the table's element of that service center.
  void FileUnder(const std::string& serviceCenter);

  // Saves the document of a single-table run, if it was started.
  void SaveDocument();

  // Deletes by key. The deletion is counted and recorded whether or not there was a row.
  void Delete(const Row& key);

  // Counts and records a deletion, without carrying it out.
  void RecordDeletion(const Row& key);

  // The row of a changed record: the one selected by its key ("M") or, when there is none, a new
  // one ("I"). It is counted as soon as it is taken.
  struct Change {
    Recordset rows;
    bool isNew = false;
  };

  // Selects the rows of the key and takes the first, or begins a new one.
  Change Begin(const Row& key);
  Change Begin(Recordset rows);

  // Fills the change's row from the record, saves it and records it.
  void Finish(Change& change, const ErpBusinessObject& record, ObjectKind kind);

  // Leaves the change's row as it was, and takes its count back.
  void Drop(Change& change);

  // Begins the row of the changed record, reads the complete record again (null when the table
  // has no re-list or it is not found) and writes the row from the one that there is.
  void InsertOrUpdate(const ErpBusinessObject& changed,
                      const std::function<ErpRecord()>& readAgain = nullptr);

  // The rows of a key, and the condition that finds them.
  Recordset Select(const Row& key) const;
  std::string SelectCondition(const Row& key) const;

  // Fills the selected row ("M") or, when there is none, a new one ("I"), and saves it.
  void Write(Recordset rows, const ErpBusinessObject& record, ObjectKind kind);

  // Counts the current row as updated, saves what was set in it, and records it as "M".
  void SaveModified(Recordset& rows, const Row& key);

  // Records the row of the key as it is stored now.
  void RecordRow(Recordset& rows, const Row& key, std::string_view status);

  // The key attributes of the last record, in the order of the XML key names: the row's values as
  // stored for a row, the given key for a deletion.
  const Row& RecordedKey() const { return recordedKey_; }

 private:
  void AddRecord(const char* builderName, const std::function<std::string()>& build);

  const TableCopy& copy_;
  const CopyContext& context_;
  XmlKeyNames xmlKeyNames_;
  XmlElement* XmlTableNode = nullptr;
  Row recordedKey_;
};

}  // namespace datacopy
