#pragma once

#include <functional>
#include <memory>

#include "copiers/common_algorithm/change_writer.h"
#include "copiers/common_algorithm/table_copy.h"

namespace datacopy {

// From the table's last-update time to now, taken as the end of a period. Both ends belong to it,
// so a change made later in the last second is read by the next copy.
AuditPeriod PeriodUntilNow(const CopyContext& context);

inline bool IsInsertOrUpdate(const AuditElement& element) {
  return !element.isDeleted && (element.isUpdated || element.isInserted);
}

enum class LastUpdateTime { Move, Keep };

// The steps of an incremental copy, which applies the changes in the ERP's audit trail. Applying a
// period again does no harm, which is what a copy after a failed one does.
class AuditCopy {
 public:
  using ElementHandler = std::function<void(const AuditElement&)>;

  // Gives the period to read. It is asked for once the manager is ready.
  using Window = std::function<AuditPeriod()>;

  // Opens the manager, then takes the period (by default from the table's last-update time to now)
  // and makes the criteria of the descriptor. Throws for a period that begins after now, which
  // leaves the last-update time as it is. A period that begins after its end but not after now
  // reads nothing.
  explicit AuditCopy(const TableCopy& copy);
  AuditCopy(const TableCopy& copy, const Window& window);

  ErpManager& Manager() { return *manager_; }
  AuditCriteria& Criteria() { return criteria_; }
  ChangeWriter& Changes() { return changes_; }

  // Hands over each element of the trail. The document is started at the first, whatever it is: in
  // this copy's own change writer, or in that of the copy for which the trail is read.
  void ForEachElement(const ElementHandler& handle);
  void ForEachElement(ChangeWriter& changes, const ElementHandler& handle);

  // Deletes, inserts or updates the element's row. Any other element is passed over. A re-list
  // comes after the row is selected and counted.
  void Apply(const AuditElement& element);

  // The key of the element's current object.
  Row KeyOf(const AuditElement& element) const;

  // The complete record of the element; null when it is not found or the table has no re-list.
  ErpRecord Relist(const AuditElement& element);

  // Saves the document, only then stores the period's end as the last-update time, unless that
  // lies before the period's start, and logs the counts.
  void Finish(LastUpdateTime lastUpdateTime = LastUpdateTime::Move);

  // The whole copy, with Apply for each element.
  void Run();

 private:
  const TableCopy& copy_;
  std::unique_ptr<ErpManager> manager_;
  AuditCriteria criteria_;
  ChangeWriter changes_;
};

// The incremental copy of a table that has no logic of its own.
void AuditCopyTable(const CopyContext& context, const TableDescriptor& table);

}  // namespace datacopy
