#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"

namespace datacopy {

// A cursor over rows, with fields found by name without regard to case. A change that is still
// pending when the recordset goes away is cancelled. It must not outlive its connection.
class Recordset {
 public:
  // The result of a query, for reading only.
  static Recordset OpenQuery(Connection& connection, const std::string& sql);

  // The rows of a table that pass a condition (" WHERE ..."), for reading and writing.
  static Recordset OpenRows(Connection& connection, const std::string& table,
                            const std::string& condition);

  // A table, for adding rows. None of its rows is read.
  static Recordset OpenTable(Connection& connection, const std::string& table);

  const std::vector<Column>& Columns() const { return result_.columns; }
  bool HasRow() const { return position_ < result_.rows.size(); }
  void MoveNext() { ++position_; }

  // The current row as it was read. Throws when there is no such row or column.
  const Row& CurrentRow() const;
  const Value& Field(std::string_view name) const;

  // Begins a new row, after saving the pending one.
  void AddNew();

  // The position of a column among Columns(). Throws when there is no such column.
  std::size_t ColumnIndex(std::string_view name) const;

  // Changes a field of the new row, or else of the current one. Throws for a text that holds NUL.
  void SetField(std::string_view name, Value value);

  // The same, for the column at that position of Columns().
  void SetField(std::size_t column, Value&& value);
  void SetField(std::size_t column, const Value& value);

  // The same, but the value is not copied: it is read where it stands when the row is saved, so it
  // must stay there until the row is saved or cancelled.
  void SetFieldInPlace(std::size_t column, const Value& value);

  // Saves the pending row, if there is one. Fields that were not set are not written.
  void Update();

  // Discards the pending row, if there is one, and what was set in the current one.
  void CancelUpdate();

  // Reads the row just saved back as it is stored, and makes it the current row. The condition
  // must find it as it is now.
  void Requery(const std::string& condition);

 private:
  // The columns that a pending row sets or that tell one row from another, with their values.
  struct Assignments {
    std::vector<std::size_t> columns;
    Row values;
  };

  // The fields set since the row was begun or last saved, each in the place of its column.
  class PendingRow {
   public:
    explicit PendingRow(std::size_t columns) { Resize(columns); }

    void Set(std::size_t column, Value&& value);
    void Set(std::size_t column, const Value& value);
    void SetInPlace(std::size_t column, const Value& value);
    void Clear();
    void Resize(std::size_t columns);

    bool IsEmpty() const { return setCount_ == 0; }
    bool IsWhole() const { return setCount_ == values_.size(); }

    // For a whole row: every column, in order, and where its value stands.
    const std::vector<std::size_t>& AllColumns() const { return allColumns_; }
    const ValuePlaces& Places() const { return places_; }

    // Moves the fields that are set into `row`, in the order of their columns, and clears them.
    void MoveInto(Assignments& row);

   private:
    void MarkSet(std::size_t column);

    Row values_;
    ValuePlaces places_;  // Of each column's value: in `values_`, or where the caller keeps it.
    std::vector<char> isSet_;
    std::size_t setCount_ = 0;
    std::vector<std::size_t> allColumns_;
  };

  Recordset(Connection& connection, const std::string& sql);

  // Throws for a text that holds NUL.
  void RequireNoNul(std::size_t column, const Value& value) const;
  std::vector<Column> ColumnsAt(const std::vector<std::size_t>& indexes) const;
  Assignments& TakePending();
  void InsertWholeRow();
  void InsertRow(const std::vector<std::size_t>& columns, const Row& values);
  PreparedStatement& PrepareInsert(const std::vector<std::size_t>& columns);
  void UpdateRow(Assignments& row);
  std::string SingleOutCurrentRow(Assignments& parameters) const;

  Connection* connection_;
  std::string table_;
  std::string condition_;
  ResultSet result_;
  std::size_t position_ = 0;

  bool adding_ = false;
  PendingRow pending_;
  Assignments taken_;  // The pending row last taken, kept so that rows reuse its room.

  std::unique_ptr<PreparedStatement> insert_;
  std::vector<std::size_t> insertColumns_;
};

}  // namespace datacopy
