// Discount schedules: the discount of a schedule and currency from a break value on.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/pricing/pricing.h"

namespace datacopy {
namespace {

const TableDescriptor kDiscountSchedules{
    .manager = "Q71vZelktdpcgDiscountSchedules.DiscountSchedulesManager",
    .businessObject = "Q71vZelktdpcgDiscountSchedules.DiscountSchedules",
    .titleKey = "STIT0077",
    .errorSource = "Zelk - Copy Discount Schedules",
    .keys = {TextKey("DSSC", "getDiscountScheduleCode"), TextKey("CURN", "getCurrency"),
             FractionKey("BVAL", "getBreakQuantityValue")},
    .listRanges = {{Integer{1}, Integer{1}}, {"", HighKey(6)}, {"", HighKey(6)}, {0.0, 99999.99}},
    .auditParameters = {{"dsor", Integer{1}, Integer{1}},
                        {"dssc", Integer{0}, HighKey(6)},
                        {"curn", Integer{0}, HighKey(3)},
                        {"bval", 0.0, 99999.99}},
    .outputFields = {"dsor", "dssc", "curn", "bval", "dscp", "damt", "dscc", "stds", "efdt", "exdt",
                     "dsmt"},
    .fields = {{"dssc", "getDiscountScheduleCode"},
               {"curn", "getCurrency"},
               {"bval", "getBreakQuantityValue"},
               {"dscp", "getDiscountPercentage"},
               {"damt", "getDiscountAmount"},
               {"stds", "getStopDiscounting"},
               {"dsmt", "getDiscountMethod"}},
};

}  // namespace

void CopyDiscountSchedules(const CopyContext& context) { CopyTable(context, kDiscountSchedules); }

}  // namespace datacopy
