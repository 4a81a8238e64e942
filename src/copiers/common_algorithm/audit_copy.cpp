#include "copiers/common_algorithm/audit_copy.h"

#include <algorithm>

namespace datacopy {
namespace {

std::vector<AuditRange> AuditRanges(ErpCompany& erp,
                                    const std::vector<AuditParameter>& parameters) {
  const bool needsBackendDates =
      std::ranges::any_of(parameters, &AuditParameter::takesBackendDates);
  const auto dates = needsBackendDates ? erp.CalculateMinMaxStringDates() : StringDates{};
  std::vector<AuditRange> ranges;
  ranges.reserve(parameters.size());
  for (const auto& [fieldName, from, to, takesBackendDates] : parameters) {
    ranges.push_back({std::string(fieldName), takesBackendDates ? dates.min : from,
                      takesBackendDates ? dates.max : to});
  }
  return ranges;
}

bool BeginsAfterItsEnd(const AuditPeriod& period) { return period.to < period.from; }

// A last-update time after now was left by a clock that ran ahead. Reading from it would pass over
// every change made until the clock gets there. A period that only begins after its end because
// another job copied further meanwhile is no fault: it finds nothing.
AuditPeriod InOrder(const TableCopy& copy, AuditPeriod period) {
  if (BeginsAfterItsEnd(period)) {
    const auto now = copy.context.clock.GetCurrentJavaDate();
    if (now < period.from) {
      const auto utc = [](JavaDate date) { return FormatDbDateTime(date.Utc()); };
      throw Error(kInvalidValue, "Period to copy",
                  copy.context.messages.GetText(
                      "SLBL0521", {copy.context.tableName, utc(period.from), utc(now)}));
    }
  }
  return period;
}

}  // namespace

AuditPeriod PeriodUntilNow(const CopyContext& context) {
  return {context.bookkeeping.GetTableLUTM(context.tableName), TakePeriodEnd(context)};
}

AuditCopy::AuditCopy(const TableCopy& copy)
    : AuditCopy(copy, [&copy] { return PeriodUntilNow(copy.context); }) {}

// The members are made in this order, and a braced list is evaluated from left to right.
AuditCopy::AuditCopy(const TableCopy& copy, const Window& window)
    : copy_(copy),
      manager_(copy.context.erp.OpenManager(copy.table.manager)),
      criteria_{InOrder(copy, window()), AuditRanges(copy.context.erp, copy.table.auditParameters),
                copy.table.outputFields},
      changes_(copy) {}

void AuditCopy::ForEachElement(const ElementHandler& handle) { ForEachElement(changes_, handle); }

void AuditCopy::ForEachElement(ChangeWriter& changes, const ElementHandler& handle) {
  const auto reader = manager_->ReadAuditTrail(copy_.table.businessObject, criteria_);
  while (const auto element = reader->NextElement()) {
    changes.StartDocument();
    handle(*element);
  }
}

void AuditCopy::Apply(const AuditElement& element) {
  if (element.isDeleted) {
    changes_.Delete(KeyOf(element));
  } else if (IsInsertOrUpdate(element)) {
    changes_.InsertOrUpdate(*element.currentObject, [&] { return Relist(element); });
  }
}

Row AuditCopy::KeyOf(const AuditElement& element) const {
  return KeyValues(copy_.table.keys, *element.currentObject);
}

ErpRecord AuditCopy::Relist(const AuditElement& element) {
  return copy_.table.relist ? copy_.table.relist(*manager_, *element.currentObject) : nullptr;
}

void AuditCopy::Finish(LastUpdateTime lastUpdateTime) {
  const auto& context = copy_.context;
  changes_.SaveDocument();
  // A last-update time never moves back, past changes that another job has copied.
  if (lastUpdateTime == LastUpdateTime::Move && !BeginsAfterItsEnd(criteria_.period)) {
    context.bookkeeping.SetTableLUTM(context.tableName,
                                     context.sql.JavaDateToLUTM(criteria_.period.to));
  }
  context.log.WriteCopyCounts(context.tableName, context.job.counts);
}

void AuditCopy::Run() {
  ForEachElement([this](const AuditElement& element) { Apply(element); });
  Finish();
}

void AuditCopyTable(const CopyContext& context, const TableDescriptor& table) {
  RunCopy(context, table, SyncMethod::Incremental,
          [](const TableCopy& copy) { AuditCopy(copy).Run(); });
}

}  // namespace datacopy
