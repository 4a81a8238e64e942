// Price books: an item's base price by book, currency, minimum quantity and date. Lines that are
// for quotations only are not kept.
#include <map>

#include "copiers/common_algorithm/copy_table.h"
#include "copiers/pricing/pricing.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

constexpr Integer kQuotationsOnly = 1;

const TableDescriptor kPriceBooks{
    .manager = "Q71vZelktdpcgPriceBooks.PriceBooksManager",
    .businessObject = "Q71vZelktdpcgPriceBooks.PriceBooks",
    .titleKey = "STIT0075",
    .errorSource = "Zelk - Copy Price Books",
    .keys = {TextKey("PRBK", "getPriceBook"), TextKey("ITEM", "getItem"),
             TextKey("CURN", "getCurrency"), FractionKey("MIQT", "getMinimumQuantity"),
             DateKey("EFDT", "getEffectiveDate")},
    // Those of the key. LineSelection puts the others around them.
    .listRanges = {{"", HighKey(6)},
                   {"", HighKey(47)},
                   {"", HighKey(3)},
                   {Integer{0}, 999999.99},
                   {MinJavaDate, MaxJavaDate}},
    .auditParameters = {{"pbor", Integer{1}, Integer{1}},
                        {"prbk", "", HighKey(6)},
                        {"item", "", HighKey(47)},
                        {"curn", "", HighKey(3)},
                        {"miqt", Integer{0}, 99999.99},
                        AllBackendDates("efdt"),
                        {"quon", Integer{1}, Integer{2}}},
    .outputFields = {"prbk", "item", "curn", "miqt", "efdt", "quon"},
    .fields = {{"prbk", "getPriceBook"},
               {"Item", "getItem"},
               {"curn", "getCurrency"},
               {"miqt", "getMinimumQuantity"},
               {"EFDT", "getEffectiveDate", UtcDate},
               {"qtun", "getQuantityUnits"},
               {"EXDT", "getExpirationdate", UtcDate},
               {"bapr", "getBasePrice"},
               {"prun", "getPriceUnit"},
               {"dssc", "getDiscountSchedule"}},
};

// Makes the eight ranges of a list call. The last follows the table's filter flag, which is read
// anew for each call.
class LineSelection {
 public:
  explicit LineSelection(const CopyContext& context) : context_(context) {}

  std::vector<Range> Around(const std::vector<Range>& keyRanges) {
    ReadFilterRange();
    std::vector<Range> ranges{{Integer{1}, Integer{1}}};
    ranges.insert(ranges.end(), keyRanges.begin(), keyRanges.end());
    ranges.push_back({Integer{2}, Integer{2}});
    ranges.push_back(filterRange_);
    return ranges;
  }

 private:
  // Any flag but 0, 1 and 2 leaves the range as it was.
  void ReadFilterRange() {
    const auto TableFilterFlag = context_.bookkeeping.GetFilterFlag(context_.tableName);
    if (TableFilterFlag == 0) {
      filterRange_ = {Integer{1}, Integer{2}};
    } else if (TableFilterFlag == 1 || TableFilterFlag == 2) {
      filterRange_ = {static_cast<Integer>(TableFilterFlag), static_cast<Integer>(TableFilterFlag)};
    }
  }

  const CopyContext& context_;
  Range filterRange_{Integer{0}, Integer{0}};
};

// The value is read as an Integer, so 1.4 counts as 1.
bool IsQuotationsOnly(const ErpBusinessObject& line) {
  return line.Has("hasQuotationsOnly") &&
         ToWhole<Integer>(RequireNumber(line.Get("getQuotationsOnly"), "QuotationsOnly")) ==
             kQuotationsOnly;
}

class PriceBookAuditCopy {
 public:
  explicit PriceBookAuditCopy(const TableCopy& copy)
      : copy_(copy), audit_(copy), selection_(copy.context) {}

  void Run() {
    audit_.ForEachElement([this](const AuditElement& element) { Apply(element); });
    audit_.Changes().SaveDocument();
    for (const auto& [condition, key] : withdrawn_) {
      DeleteRow(key);
    }
    audit_.Finish();
  }

 private:
  void Apply(const AuditElement& element) {
    if (element.isDeleted) {
      audit_.Apply(element);
    } else if (IsQuotationsOnly(*element.currentObject)) {
      Withdraw(audit_.KeyOf(element));
    } else if (IsInsertOrUpdate(element)) {
      CopyLineAgain(audit_.KeyOf(element), *element.currentObject);
    }
  }

  // Only a line that has a row gets a record. So the row stays until that record is saved: a run
  // that ends before then leaves it for the next one to find.
  void Withdraw(const Row& key) {
    auto& changes = audit_.Changes();
    if (changes.Select(key).HasRow() &&
        withdrawn_.emplace(changes.SelectCondition(key), key).second) {
      changes.RecordDeletion(key);
    }
  }

  // The audit object has no price, so a line that is not found again is passed over.
  void CopyLineAgain(const Row& key, const ErpBusinessObject& changed) {
    const auto ownKey = OwnRanges(changed, {"getPriceBook", "getItem", "getCurrency",
                                            "getMinimumQuantity", "getEffectiveDate"});
    const auto line = FirstListed(audit_.Manager(), selection_.Around(ownKey));
    if (!line) {
      return;
    }
    if (withdrawn_.erase(audit_.Changes().SelectCondition(key)) > 0) {
      DeleteRow(key);  // Readers were told that it is gone, so it comes back as an insert.
    }
    audit_.Changes().Write(audit_.Changes().Select(key), *line, ObjectKind::Complete);
  }

  void DeleteRow(const Row& key) { DeleteByKey(copy_, key, copy_.table.keySpacing.auditDelete); }

  const TableCopy& copy_;
  AuditCopy audit_;
  LineSelection selection_;
  std::map<std::string, Row>
      withdrawn_;  // The keys recorded as deleted whose rows are still there.
};

void FullCopyPriceBooks(const TableCopy& copy) {
  const auto ranges = LineSelection(copy.context).Around(copy.table.listRanges);
  FullCopy(copy).CopyList(ranges);
}

void AuditCopyPriceBooks(const TableCopy& copy) { PriceBookAuditCopy(copy).Run(); }

}  // namespace

void CopyPriceBooks(const CopyContext& context) {
  RunCopy(context, kPriceBooks, context.syncMethod,
          context.IsFullCopy() ? FullCopyPriceBooks : AuditCopyPriceBooks);
}

}  // namespace datacopy
