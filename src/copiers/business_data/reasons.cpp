// Reasons: their codes and types. The full copy takes every type, the incremental copy only two.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kReasons{
    .manager = "Q71vZelktcmcsReasons.ReasonsManager",
    .businessObject = "Q71vZelktcmcsReasons.Reasons",
    .titleKey = "STIT0040",
    .errorSource = "Zelk - Copy Reasons",
    .keys = {TextKey("CDIS", "getReason")},
    .listRanges = {{"", HighKey(6)}},
    .auditParameters = {{"cdis", "", HighKey(6)}},
    .outputFields = {"cdis", "dsca", "rstp"},
    .fields = {{"CDIS", "getReason"}, {"DSCA", "getDescription"}, {"RSTP", "getReasonType"}},
};

void AuditCopyReasons(const TableCopy& copy) {
  AuditCopy audit(copy);
  audit.ForEachElement([&](const AuditElement& element) {
    const auto type = ToInvariantText(element.currentObject->Get("getReasonType"));
    if (type == "80" || type == "81") {
      audit.Apply(element);
    }
  });
  audit.Finish();
}

}  // namespace

void CopyReasons(const CopyContext& context) {
  if (context.IsFullCopy()) {
    FullCopyTable(context, kReasons);
  } else {
    RunCopy(context, kReasons, SyncMethod::Incremental, AuditCopyReasons);
  }
}

}  // namespace datacopy
