// Currencies: the descriptions and the rounding factor of each.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kCurrencies{
    .manager = "Q71vZelktcmcsCurrencies.CurrenciesManager",
    .businessObject = "Q71vZelktcmcsCurrencies.Currencies",
    .titleKey = "STIT0081",
    .errorSource = "Zelk - Copy Currencies",
    .keys = {TextKey("CCUR", "getCurrency")},
    .listRanges = {{"", HighKey(3)}},
    .auditParameters = {{"ccur", "", HighKey(3)}},
    .outputFields = {"ccur", "dsca", "dscb", "crnd"},
    .fields = {{"CCur", "getCurrency"},
               {"DSCA", "getDescription"},
               {"DSCB", "getShortDescription"},
               {"crnd", "getRoundingFactor"}},
};

}  // namespace

void CopyCurrencies(const CopyContext& context) { CopyTable(context, kCurrencies); }

}  // namespace datacopy
