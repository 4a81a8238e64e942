// The product category tax matrix: a category's service cost type for ranges of item groups, items
// and service types. An update can change the key of a line.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kProductCategoryTaxMatrix{
    .manager = "Q71vZelktccomProductCategoryTaxMatrix.ProductCategoryTaxMatrixManager",
    .businessObject = "Q71vZelktccomProductCategoryTaxMatrix.ProductCategoryTaxMatrix",
    .titleKey = "STIT0083",
    .errorSource = "Zelk - Copy Product Category Tax Matrix",
    .keys = {TextKey("PCAT", "getProductCategory"), TextKey("PREL", "getProductRelationType"),
             TextKey("CITGF", "getItemGroupFrom"), TextKey("CITGT", "getItemGroupTo"),
             TextKey("ITEMF", "getItemFrom"), TextKey("ITEMT", "getItemTo"),
             TextKey("CSTPF", "getServiceTypeFrom"), TextKey("CSTPT", "getServiceTypeTo"),
             DateKey("EFDAT", "getEffectiveDate"), DateKey("EXDAT", "getExpiryDate")},
    .listRanges = {{"", HighKey(32)},
                   {Integer{0}, Integer{999}},
                   {"", HighKey(6)},
                   {"", HighKey(6)},
                   {"", HighKey(47)},
                   {"", HighKey(47)},
                   {"", HighKey(3)},
                   {"", HighKey(3)},
                   {MinJavaDate, MaxJavaDate},
                   {MinJavaDate, MaxJavaDate}},
    .auditParameters = {{"pcat", "", HighKey(32)},
                        {"trnt", Integer{1}, Integer{99}},
                        {"prel", Integer{0}, Integer{999}},
                        {"citgf", "", HighKey(6)},
                        {"citgt", "", HighKey(6)},
                        {"itemf", "", HighKey(47)},
                        {"itemt", "", HighKey(47)},
                        {"ctpcf", "", HighKey(3)},
                        {"ctpct", "", HighKey(3)},
                        {"leacf", "", HighKey(12)},
                        {"leact", "", HighKey(12)},
                        {"cstpf", "", HighKey(3)},
                        {"cstpt", "", HighKey(3)},
                        AllBackendDates("efdat"),
                        AllBackendDates("exdat")},
    .outputFields = {"pcat", "prel", "citgf", "citgt", "itemf", "itemt", "cstpf", "cstpt", "efdat",
                     "exdat", "cotp"},
    .fields = {{"PREL", "getProductRelationType"},
               {"PCAT", "getProductCategory"},
               {"CITGF", "getItemGroupFrom"},
               {"CITGT", "getItemGroupTo"},
               {"ITEMF", "getItemFrom"},
               {"ITEMT", "getItemTo"},
               {"CSTPF", "getServiceTypeFrom"},
               {"CSTPT", "getServiceTypeTo"},
               {"COTP", "getServiceCostType"},
               {"EFDAT", "getEffectiveDate", UtcDate},
               {"EXDAT", "getExpiryDate", UtcDate}},
};

// The category and the relation type, the first two key columns, are never taken from the old
// object.
constexpr std::size_t kFirstChangeableKey = 2;

// Only the full copy takes the relation types 3 and 4.
bool IsLeftAlone(const ErpBusinessObject& line) {
  const auto type = NumberOf(line.Get("getProductRelationType"));
  return type == 3.0 || type == 4.0;
}

// The key before the update, as far as the old object tells it.
Row OldKey(const AuditElement& element, Row key) {
  const auto& keys = kProductCategoryTaxMatrix.keys;
  const auto& old = element.originalObject;
  for (auto index = kFirstChangeableKey; old && index < keys.size(); ++index) {
    const auto getter = keys[index].getter;
    if (old->Has("has" + std::string(getter.substr(std::string_view("get").size())))) {
      key[index] = old->Get(getter);
    }
  }
  return key;
}

// Rewrites the row of the old key, its key included. Without such a row the update is an insert.
void ApplyUpdate(const TableCopy& copy, AuditCopy& audit, const AuditElement& element) {
  const auto key = audit.KeyOf(element);
  const auto oldKey = OldKey(element, key);
  auto oldRow = audit.Changes().Select(oldKey);
  auto currentRow = audit.Changes().Select(key);
  // When a period is applied again both keys can have a row, and the old one must give way.
  if (oldRow.HasRow() && currentRow.HasRow() && oldRow.CurrentRow() != currentRow.CurrentRow()) {
    DeleteByKey(copy, oldKey, copy.table.keySpacing.auditDelete);
  }
  auto& row = oldRow.HasRow() && !currentRow.HasRow() ? oldRow : currentRow;
  audit.Changes().Write(std::move(row), *element.currentObject, ObjectKind::Audit);
}

void ApplyLineChange(const TableCopy& copy, AuditCopy& audit, const AuditElement& element) {
  if (IsLeftAlone(*element.currentObject)) {
    return;
  }
  if (element.isUpdated && !element.isDeleted) {
    ApplyUpdate(copy, audit, element);
  }
  if (element.isInserted || element.isDeleted) {
    audit.Apply(element);
  }
}

void AuditCopyProductCategoryTaxMatrix(const TableCopy& copy) {
  AuditCopy audit(copy);
  audit.Criteria().withOldValues = true;
  audit.ForEachElement([&](const AuditElement& element) { ApplyLineChange(copy, audit, element); });
  audit.Finish();
}

}  // namespace

void CopyProductCategoryTaxMatrix(const CopyContext& context) {
  if (context.IsFullCopy()) {
    FullCopyTable(context, kProductCategoryTaxMatrix);
  } else {
    RunCopy(context, kProductCategoryTaxMatrix, SyncMethod::Incremental,
            AuditCopyProductCategoryTaxMatrix);
  }
}

}  // namespace datacopy
