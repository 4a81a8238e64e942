// Credit ratings: after how long each is reviewed.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kCreditRatings{
    .manager = "Q71vZelktcmcsCreditRatings.CreditRatingsManager",
    .businessObject = "Q71vZelktcmcsCreditRatings.CreditRatings",
    .titleKey = "STIT0080",
    .errorSource = "Zelk - Copy Credit Ratings",
    .keys = {TextKey("CRAT", "getCreditRating")},
    .listRanges = {{"", HighKey(3)}},
    .auditParameters = {{"crat", "", HighKey(3)}},
    .outputFields = {"crat", "dsca", "revp"},
    .fields = {{"CRAT", "getCreditRating"},
               {"DSCA", "getDescription"},
               {"revp", "getReviewCreditRatingAfter"}},
};

}  // namespace

void CopyCreditRatings(const CopyContext& context) { CopyTable(context, kCreditRatings); }

}  // namespace datacopy
