// Discount schedule codes: the type and quantity unit of each schedule.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/pricing/pricing.h"

namespace datacopy {
namespace {

const TableDescriptor kDiscountScheduleCodes{
    .manager = "Q71vZelktdpcgDiscountScheduleCodes.DiscountScheduleCodesManager",
    .businessObject = "Q71vZelktdpcgDiscountScheduleCodes.DiscountScheduleCodes",
    .titleKey = "STIT0076",
    .errorSource = "Zelk - Copy Discount Schedule Codes",
    .keys = {TextKey("DSSC", "getDiscountSchedule")},
    .listRanges = {{Integer{1}, Integer{1}}, {"", HighKey(6)}},
    .auditParameters = {{"dsor", Integer{1}, Integer{1}}, {"dssc", "", HighKey(6)}},
    .outputFields = {"dsor", "dssc", "dsca", "scty", "qtun"},
    .fields = {{"dssc", "getDiscountSchedule"},
               {"DSCA", "getDescription"},
               {"scty", "getScheduleType"},
               {"qtun", "getQuantityUnits"}},
};

}  // namespace

void CopyDiscountScheduleCodes(const CopyContext& context) {
  CopyTable(context, kDiscountScheduleCodes);
}

}  // namespace datacopy
