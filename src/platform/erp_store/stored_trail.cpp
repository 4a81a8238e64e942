#include "platform/erp_store/stored_trail.h"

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

// A period is read by comparing these texts, so a time of another form would be passed over in
// every period, and its change lost. SQLite gives a time back unchanged after reckoning with it
// only when it is a real yyyy-mm-dd hh:mm:ss. The whole trail is checked, as a row outside the
// period cannot be known to be outside.
void RequireAuditTimes(SqliteFile& file, const Source& source) {
  const auto column = Enquote(source.Require("audit_time").name, "\"");
  auto rows = file.Prepare("SELECT " + column + " FROM " + Enquote(source.Name(), "\"") +
                           " WHERE " + column + " IS NULL OR datetime(" + column +
                           ", '+0 seconds') IS NOT " + column + " LIMIT 1");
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
  StoredTrail(Catalogue& catalogue, const Source& source, const AuditCriteria& criteria)
      : statusColumn_(source.Require("audit_status").column),
        current_(OutputShape(catalogue, source, criteria, "")),
        original_(criteria.withOldValues ? OutputShape(catalogue, source, criteria, "old_")
                                         : nullptr),
        rows_(SelectElements(catalogue, source, criteria)) {}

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

std::unique_ptr<AuditReader> ReadStoredTrail(Catalogue& catalogue, const std::string& sourceName,
                                             const AuditCriteria& criteria) {
  const Source source(catalogue.File(), sourceName);
  RequireAuditTimes(catalogue.File(), source);
  return std::make_unique<StoredTrail>(catalogue, source, criteria);
}

}  // namespace datacopy
