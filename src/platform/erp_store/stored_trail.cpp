#include "platform/erp_store/stored_trail.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/erp_store/selection.h"
#include "platform/erp_store/stored_record.h"
#include "platform/text.h"

namespace datacopy {
namespace {

std::vector<Member> ColumnsOfField(Catalogue& catalogue, const Source& source,
                                   std::string_view code) {
  std::vector<Member> columns;
  for (const auto& member : catalogue.FieldMembers(source.Name(), code)) {
    const auto parts = source.ColumnsOf(member);
    columns.insert(columns.end(), parts.begin(), parts.end());
  }
  return columns;
}

// The members of the output fields, read from the columns that have the prefix.
std::shared_ptr<const RecordShape> OutputShape(Catalogue& catalogue, const Source& source,
                                               const AuditCriteria& criteria,
                                               const std::string& prefix) {
  RecordShape shape{.source = source.Name(), .isComplete = false};
  for (const auto code : criteria.outputFields) {
    for (const auto& member : ColumnsOfField(catalogue, source, code)) {
      if (const auto* stored = source.Members().Find(prefix + member.name)) {
        shape.members.Add({member.name, member.kind, stored->column});
      }
    }
  }
  return std::make_shared<const RecordShape>(std::move(shape));
}

std::string QuotedColumn(const Source& source, std::string_view member) {
  return Enquote(source.Require(member).name, "\"");
}

// A period is read by comparing these texts, so a time of another form would be passed over in
// every period, and its change lost. SQLite gives a time back unchanged after reckoning with it
// only when it is a real yyyy-mm-dd hh:mm:ss.
std::string Reckoned(const std::string& time) { return "datetime(" + time + ", '+0 seconds')"; }

// The audit_seq of the row with the latest proper time before the moment, or no value. As no row is
// timed before it becomes visible, that row was in the trail at the moment, and every row written
// since follows it. A row of the moment's own second may have come just after it.
Value LastRowTimedBefore(SqliteFile& file, const Source& source, JavaDate moment) {
  const auto time = QuotedColumn(source, "audit_time");
  const auto sequence = QuotedColumn(source, "audit_seq");
  auto rows = file.Prepare("SELECT " + sequence + " FROM " + Enquote(source.Name(), "\"") +
                           " WHERE " + time + " < ? AND " + Reckoned(time) + " IS " + time +
                           " ORDER BY " + time + " DESC, " + sequence + " DESC LIMIT 1");
  rows.Bind(0, moment);
  return rows.Step() ? rows.Read(0) : Value();
}

// Checks the rows that a copy could pass over: those of its period, and those that reached the
// trail since the previous copy, which checked all that were there then. The period begins at the
// moment that copy took as now, before it read. With an index on audit_time neither is found by
// reading the trail.
void RequireAuditTimes(SqliteFile& file, const Source& source, const AuditPeriod& period) {
  const auto time = QuotedColumn(source, "audit_time");
  const auto sequence = QuotedColumn(source, "audit_seq");
  const auto lastFound = LastRowTimedBefore(file, source, period.from);
  auto rows = file.Prepare("SELECT " + time + " FROM " + Enquote(source.Name(), "\"") + " WHERE (" +
                           sequence + " >= ? OR " + time + " BETWEEN ? AND ?) AND (" + time +
                           " IS NULL OR " + Reckoned(time) + " IS NOT " + time + ") LIMIT 1");
  // Without a row that the previous copy found, every row may have arrived since.
  rows.Bind(0, IsNull(lastFound) ? Value(std::numeric_limits<std::int64_t>::min()) : lastFound);
  rows.Bind(1, period.from);
  rows.Bind(2, period.to);
  if (rows.Step()) {
    const auto value = rows.Read(0);
    throw StoreError("audit_time of " + source.Name() + " holds " +
                     (IsNull(value) ? "NULL" : "'" + ToInvariantText(value) + "'") +
                     ", which is not yyyy-mm-dd hh:mm:ss.");
  }
}

SqliteStatement SelectElements(Catalogue& catalogue, const Source& source,
                               const AuditCriteria& criteria) {
  Selection selection(source);
  selection.AddPeriod("audit_time", criteria.period.from, criteria.period.to);
  for (const auto& parameter : criteria.parameters) {
    for (const auto& member : ColumnsOfField(catalogue, source, parameter.fieldName)) {
      selection.AddRange(member.name, parameter.from, parameter.to);
    }
  }
  return selection.Prepare(catalogue.File(), {"audit_seq"});
}

class StoredTrail final : public AuditReader {
 public:
  StoredTrail(const std::shared_ptr<Catalogue>& catalogue, const Source& source,
              const AuditCriteria& criteria)
      : statusColumn_(source.Require("audit_status").column),
        current_(OutputShape(*catalogue, source, criteria, "")),
        original_(criteria.withOldValues ? OutputShape(*catalogue, source, criteria, "old_")
                                         : nullptr),
        rows_(catalogue, SelectElements(*catalogue, source, criteria)) {}

  std::optional<AuditElement> NextElement() override {
    if (!rows_.HasMore()) {
      return std::nullopt;
    }
    auto row = rows_.Take();
    const auto status = ToInvariantText(row.at(statusColumn_));
    AuditElement element{
        .isDeleted = status == "D", .isUpdated = status == "U", .isInserted = status == "I"};
    if (element.isUpdated && original_) {
      element.originalObject = std::make_unique<StoredRecord>(original_, row);
    }
    element.currentObject = std::make_unique<StoredRecord>(current_, std::move(row));
    return element;
  }

 private:
  std::size_t statusColumn_;
  std::shared_ptr<const RecordShape> current_;
  std::shared_ptr<const RecordShape> original_;
  SelectedRows rows_;
};

}  // namespace

std::unique_ptr<AuditReader> ReadStoredTrail(const std::shared_ptr<Catalogue>& catalogue,
                                             const std::string& sourceName,
                                             const AuditCriteria& criteria) {
  const Source source(catalogue->File(), sourceName);
  RequireAuditTimes(catalogue->File(), source, criteria.period);
  return std::make_unique<StoredTrail>(catalogue, source, criteria);
}

}  // namespace datacopy
