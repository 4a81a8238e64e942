#include "platform/erp_store/selection.h"

#include <utility>

#include "platform/text.h"

namespace datacopy {
namespace {

bool HasNoValue(const Value& bound) {
  const auto* date = std::get_if<JavaDate>(&bound);
  return IsNull(bound) || (date != nullptr && date->IsNullDate());
}

bool IsOfKind(const Value& bound, MemberKind kind) {
  switch (kind) {
    case MemberKind::Text:
      return std::holds_alternative<std::string>(bound);
    case MemberKind::Number:
      return std::holds_alternative<double>(bound) || WholeNumberOf(bound).has_value();
    case MemberKind::Date:
      return DateTimeOf(bound).has_value();
    case MemberKind::Undeclared:
      break;
  }
  return true;
}

bool IsOpen(const Value& bound, MemberKind kind) {
  const auto* text = std::get_if<std::string>(&bound);
  const bool isHighKey =
      text != nullptr && !text->empty() && text->find_first_not_of('\x7F') == std::string::npos;
  return !IsNull(bound) && (isHighKey || !IsOfKind(bound, kind));
}

// The bound as the store writes it, so that equal bounds of different types compare equal.
Value Stored(MemberKind kind, const Value& bound) {
  const auto date = kind == MemberKind::Date ? DateTimeOf(bound) : std::nullopt;
  return date ? Value(*date) : bound;
}

bool AreEqual(MemberKind kind, const Value& from, const Value& to) {
  if (HasNoValue(from) || HasNoValue(to)) {
    return HasNoValue(from) && HasNoValue(to);
  }
  return kind == MemberKind::Number ? NumberOf(from) == NumberOf(to)
                                    : Stored(kind, from) == Stored(kind, to);
}

// A column of the current row, read only where it is converted. Handed to emplace_back, the value
// is made in its place in the row instead of being moved there.
struct ColumnValue {
  const SqliteStatement& statement;
  std::size_t column;

  operator Value() const { return statement.Read(column); }
};

}  // namespace

void Selection::AddRange(const std::string& member, const Value& from, const Value& to) {
  const auto kind = source_.Require(member).kind;
  const auto column = QuotedNames({member});
  if (IsOpen(from, kind) || IsOpen(to, kind) || !AreEqual(kind, from, to)) {
    AddLimit(column + " >= ?", kind, from);
    AddLimit(column + " <= ?", kind, to);
  } else if (HasNoValue(from)) {
    conditions_.push_back(column + " IS NULL");
  } else {
    conditions_.push_back(column + " = ?");
    AddParameter(kind, from);
  }
}

void Selection::AddPeriod(const std::string& member, JavaDate from, JavaDate to) {
  conditions_.push_back(QuotedNames({member}) + " BETWEEN ? AND ?");
  parameters_.insert(parameters_.end(), {from, to});
}

void Selection::AddAfter(const std::vector<std::string>& members, const Row& values) {
  std::vector<std::string> columns;
  for (std::size_t index = 0; index < members.size(); ++index) {
    const auto column = QuotedNames({members[index]});
    // NULL counts as the empty text. Against any other value that makes no difference, and the bare
    // column lets SQLite start from its index.
    columns.push_back(values[index] == Value("") ? "ifnull(" + column + ", '')" : column);
    AddParameter(source_.Require(members[index]).kind, values[index]);
  }
  const std::vector<std::string> marks(members.size(), "?");
  conditions_.push_back("(" + Join(columns, ", ") + ") > (" + Join(marks, ", ") + ")");
}

SqliteStatement Selection::Prepare(SqliteFile& file,
                                   const std::vector<std::string>& orderMembers) const {
  auto sql = source_.SelectAll();
  if (!conditions_.empty()) {
    sql += " WHERE " + Join(conditions_, " AND ");
  }
  if (!orderMembers.empty()) {
    sql += " ORDER BY " + QuotedNames(orderMembers);
  }
  auto statement = file.Prepare(sql);
  for (std::size_t index = 0; index < parameters_.size(); ++index) {
    statement.Bind(index, parameters_[index]);
  }
  return statement;
}

std::string Selection::QuotedNames(const std::vector<std::string>& members) const {
  std::vector<std::string> names;
  names.reserve(members.size());
  for (const auto& member : members) {
    names.push_back(Enquote(source_.Require(member).name, "\""));
  }
  return Join(names, ", ");
}

void Selection::AddLimit(const std::string& comparison, MemberKind kind, const Value& bound) {
  if (!HasNoValue(bound) && !IsOpen(bound, kind)) {
    // A record without a value passes. Written with OR, the list would be sorted before it is read.
    conditions_.push_back("ifnull(" + comparison + ", 1)");
    AddParameter(kind, bound);
  }
}

void Selection::AddParameter(MemberKind kind, const Value& value) {
  parameters_.push_back(Stored(kind, value));
}

SelectedRows::SelectedRows(std::shared_ptr<Catalogue> store, SqliteStatement statement)
    : store_(std::move(store)), statement_(std::move(statement)), hasMore_(statement_.Step()) {}

Row SelectedRows::Take() {
  const auto columns = statement_.ColumnCount();
  Row row;
  row.reserve(columns);
  for (std::size_t column = 0; column < columns; ++column) {
    row.emplace_back(ColumnValue{statement_, column});
  }
  hasMore_ = statement_.Step();
  return row;
}

}  // namespace datacopy
