/*
 * Holds the whole result of a query in memory, walks it by position, and turns the fields that
 * were set into INSERT and UPDATE statements. Setters only collect values in the pending row;
 * Update writes them, as a new row after AddNew and otherwise as a change to the current one. A
 * change is found again through the condition that the rows were read with. The rows in memory
 * stay as they were read until Requery fetches them anew.
 */
#include "platform/recordset.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/error.h"
#include "platform/text.h"

namespace datacopy {
namespace {

Error RecordsetError(const std::string& description) {
  return {kDatabaseError, "Recordset", description};
}

std::string SelectRows(const std::string& table, const std::string& condition) {
  // The condition follows the table name directly, so it must be empty or begin with a space.
  return "SELECT * FROM " + table + condition;
}

}  // namespace

// The pending row takes its size from the result, so the result must be declared, and thereby
// initialized, before it.
Recordset::Recordset(Connection& connection, const std::string& sql)
    : connection_(&connection), result_(connection.Query(sql)), pending_(result_.columns.size()) {}

Recordset Recordset::OpenQuery(Connection& connection, const std::string& sql) {
  return {connection, sql};
}

Recordset Recordset::OpenRows(Connection& connection, const std::string& table,
                              const std::string& condition) {
  Recordset rows(connection, SelectRows(table, condition));
  rows.table_ = table;
  rows.condition_ = condition;
  return rows;
}

Recordset Recordset::OpenTable(Connection& connection, const std::string& table) {
  // A condition that no row passes still yields the columns, which the setters and the INSERT
  // need.
  return OpenRows(connection, table, " WHERE 1 = 0");
}

const Row& Recordset::CurrentRow() const {
  if (!HasRow()) {
    throw RecordsetError("The query found no row.");
  }
  return result_.rows[position_];
}

const Value& Recordset::Field(std::string_view name) const {
  return CurrentRow()[ColumnIndex(name)];
}

void Recordset::AddNew() {
  // This also saves fields set in the current row. If it throws, no new row is begun.
  Update();
  adding_ = true;
}

void Recordset::SetField(std::string_view name, Value value) {
  SetField(ColumnIndex(name), std::move(value));
}

void Recordset::SetField(std::size_t column, Value&& value) {
  // Checked first, so that a refused text leaves the pending row unchanged.
  RequireNoNul(column, value);
  pending_.Set(column, std::move(value));
}

void Recordset::SetField(std::size_t column, const Value& value) {
  RequireNoNul(column, value);
  pending_.Set(column, value);
}

void Recordset::SetFieldInPlace(std::size_t column, const Value& value) {
  RequireNoNul(column, value);
  pending_.SetInPlace(column, value);
}

void Recordset::RequireNoNul(std::size_t column, const Value& value) const {
  const auto* text = std::get_if<std::string>(&value);
  if (text != nullptr && text->find('\0') != std::string::npos) {
    throw RecordsetError("The text for column " + Columns().at(column).name +
                         " holds a NUL character.");
  }
}

void Recordset::Update() {
  // Reset before saving, so that after a failed INSERT the next Update does not add a row.
  const bool isNew = std::exchange(adding_, false);
  if (isNew && pending_.IsWhole()) {
    InsertWholeRow();
  } else if (isNew) {
    const auto& row = TakePending();
    InsertRow(row.columns, row.values);
  } else if (!pending_.IsEmpty()) {
    UpdateRow(TakePending());
  }
}

void Recordset::CancelUpdate() {
  adding_ = false;
  pending_.Clear();
}

void Recordset::Requery(const std::string& condition) {
  // In a table without a unique key other rows can pass the condition too: those that were
  // passed over before.
  auto others = std::move(result_.rows);
  // The old state of the saved row must not count as another row, or a save that changed nothing
  // would not be recognized. After an insert through OpenTable there is no current row, and
  // nothing is taken out.
  if (position_ < others.size()) {
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(position_));
  }
  result_ = connection_->Query(SelectRows(table_, condition));
  condition_ = condition;
  pending_.Resize(result_.columns.size());
  // The saved row is the first that was not there before: with A and B read and A changed to C, a
  // result of B, C gives position 1. If there is none, the first row becomes current.
  const auto saved = std::ranges::find_if(
      result_.rows, [&](const Row& row) { return std::ranges::find(others, row) == others.end(); });
  position_ =
      saved == result_.rows.end() ? 0 : static_cast<std::size_t>(saved - result_.rows.begin());
}

std::size_t Recordset::ColumnIndex(std::string_view name) const {
  for (std::size_t index = 0; index < Columns().size(); ++index) {
    const auto& candidate = Columns()[index].name;
    if (candidate.size() == name.size() && EqualsIgnoringCase(candidate, name)) {
      return index;
    }
  }
  if (!table_.empty()) {
    // Fails with the database's own message, which also tells a missing column from a hidden one.
    connection_->Query("SELECT " + std::string(name) + " FROM " + table_ + " WHERE 1 = 0");
  }
  // Reached for a plain query, and also when the database accepts a name that the columns read do
  // not include.
  throw RecordsetError("The result has no column " + std::string(name) + ".");
}

std::vector<Column> Recordset::ColumnsAt(const std::vector<std::size_t>& indexes) const {
  std::vector<Column> columns;
  columns.reserve(indexes.size());
  for (const auto index : indexes) {
    columns.push_back(Columns()[index]);
  }
  return columns;
}

// The result is overwritten by the next call. UpdateRow may add to it, since it is no longer part
// of the pending row.
Recordset::Assignments& Recordset::TakePending() {
  pending_.MoveInto(taken_);
  return taken_;
}

// Saved from where its fields are, which are cleared whether or not it is saved.
void Recordset::InsertWholeRow() {
  try {
    PrepareInsert(pending_.AllColumns()).ExecuteInPlace(pending_.Places());
  } catch (...) {
    pending_.Clear();
    throw;
  }
  pending_.Clear();
}

void Recordset::PendingRow::Set(std::size_t column, Value&& value) {
  values_.at(column) = std::move(value);
  // An earlier SetFieldInPlace may have left the place pointing at the caller's value.
  places_[column] = &values_[column];
  MarkSet(column);
}

// Copied into the room of the value before, which a text of the same column mostly fits.
void Recordset::PendingRow::Set(std::size_t column, const Value& value) {
  values_.at(column) = value;
  places_[column] = &values_[column];
  MarkSet(column);
}

void Recordset::PendingRow::SetInPlace(std::size_t column, const Value& value) {
  places_.at(column) = &value;
  MarkSet(column);
}

void Recordset::PendingRow::MarkSet(std::size_t column) {
  // A column set twice counts once; otherwise IsWhole could be true while another column is still
  // unset.
  if (isSet_[column] == 0) {
    isSet_[column] = 1;
    ++setCount_;
  }
}

// A field's place is set with the field, so the places of fields not set are never read.
void Recordset::PendingRow::Clear() {
  std::ranges::fill(isSet_, 0);
  setCount_ = 0;
}

// A field set in place stays where the caller keeps it; the others follow the row's own room.
void Recordset::PendingRow::Resize(std::size_t columns) {
  // Growing the values can move them, which would leave these pointers dangling. They are marked
  // with null while they can still be compared, and pointed at the new room below.
  for (std::size_t column = 0; column < values_.size(); ++column) {
    if (places_[column] == &values_[column]) {
      places_[column] = nullptr;
    }
  }
  values_.resize(columns);
  places_.resize(columns, nullptr);
  for (std::size_t column = 0; column < columns; ++column) {
    if (places_[column] == nullptr) {
      places_[column] = &values_[column];
    }
  }
  isSet_.resize(columns);
  // Counted anew, because a smaller size drops fields that were set.
  setCount_ = static_cast<std::size_t>(std::ranges::count(isSet_, 1));
  allColumns_.resize(columns);
  std::iota(allColumns_.begin(), allColumns_.end(), std::size_t{0});
}

void Recordset::PendingRow::MoveInto(Assignments& row) {
  row.columns.clear();
  row.values.clear();
  // Going by column makes the list independent of the order in which fields were set, so
  // PrepareInsert can reuse its statement.
  for (std::size_t column = 0; column < values_.size(); ++column) {
    if (isSet_[column] == 0) {
      continue;
    }
    row.columns.push_back(column);
    if (places_[column] == &values_[column]) {
      row.values.push_back(std::move(values_[column]));
    } else {
      // Copied, since this value belongs to the caller.
      row.values.push_back(*places_[column]);
    }
  }
  Clear();
}

void Recordset::InsertRow(const std::vector<std::size_t>& columns, const Row& values) {
  PrepareInsert(columns).Execute(values);
}

PreparedStatement& Recordset::PrepareInsert(const std::vector<std::size_t>& columns) {
  // One statement is kept, for the columns used last. Setting columns 0 and 2 of T in row after
  // row prepares a single INSERT with two marks.
  if (!insert_ || insertColumns_ != columns) {
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const auto index : columns) {
      names.push_back(connection_->QuoteName(Columns()[index].name));
    }
    const std::vector<std::string> marks(names.size(), "?");
    insert_ = connection_->Prepare(
        "INSERT INTO " + table_ + " (" + Join(names, ", ") + ") VALUES (" + Join(marks, ", ") + ")",
        ColumnsAt(columns));
    // Noted only once the statement is prepared, so that a failure leaves the former statement and
    // its columns matching.
    insertColumns_ = columns;
  }
  return *insert_;
}

void Recordset::UpdateRow(Assignments& row) {
  std::vector<std::string> assignments;
  for (const auto index : row.columns) {
    assignments.push_back(connection_->QuoteName(Columns()[index].name) + " = ?");
  }
  // Built before the statement is prepared, because SingleOutCurrentRow appends its own columns
  // and values to the row. They come after those of SET, just as their marks do in the text. Its
  // conditions begin with AND, so the condition must already hold a WHERE.
  const auto sql = "UPDATE " + table_ + " SET " + Join(assignments, ", ") + condition_ +
                   SingleOutCurrentRow(row);
  if (connection_->Prepare(sql, ColumnsAt(row.columns))->Execute(row.values) == 0) {
    throw RecordsetError("The row of " + table_ + " to be changed is no longer there.");
  }
}

// Further conditions, one for each other row found, on a column in which that row differs.
std::string Recordset::SingleOutCurrentRow(Assignments& parameters) const {
  const auto& current = CurrentRow();
  std::string conditions;
  for (const auto& other : result_.rows) {
    const auto differing = std::ranges::mismatch(current, other).in1;
    // The current row meets itself here too. An exact copy of it is also passed over, as no column
    // could tell the two apart, so both are changed.
    if (differing == current.end()) {
      continue;
    }
    // With (7, "A", NULL) current, the row (7, "B", NULL) adds a condition on the second column
    // with "A" as its value, and (7, "A", 3) adds IS NULL on the third.
    const auto index = static_cast<std::size_t>(differing - current.begin());
    conditions += " AND " + connection_->QuoteName(Columns()[index].name);
    // In SQL a comparison with NULL by = is not true even for NULL, so this needs its own form and
    // takes no parameter.
    if (IsNull(*differing)) {
      conditions += " IS NULL";
    } else {
      conditions += " = ?";
      parameters.columns.push_back(index);
      parameters.values.push_back(*differing);
    }
  }
  return conditions;
}

}  // namespace datacopy
