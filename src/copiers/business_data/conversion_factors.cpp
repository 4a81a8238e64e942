// Conversion factors: from a base unit to another unit, for an item, an item group or all items.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

const TableDescriptor kConversionFactors{
    .manager = "Q71vZelktcibdConversionFactors.ConversionFactorsManager",
    .businessObject = "Q71vZelktcibdConversionFactors.ConversionFactors",
    .titleKey = "STIT0042",
    .errorSource = "Zelk - Copy Conversion Factors",
    .keys = {TextKey("ITEM", "getItem"), TextKey("CITG", "getItemGroup"),
             TextKey("BASU", "getBaseUnit"), TextKey("UNIT", "getUnit")},
    .keySpacing = {.auditDelete = "= "},
    .xmlKeyNames = {"BASU", "ITEM", "CITG", "UNIT"},
    .listRanges = {{"", HighKey(47)}, {"", HighKey(6)}, {"", HighKey(3)}, {"", HighKey(3)}},
    .auditParameters = {{"item", "", HighKey(47)},
                        {"citg", "", HighKey(6)},
                        {"basu", "", HighKey(3)},
                        {"unit", "", HighKey(3)}},
    .outputFields = {"item", "citg", "basu", "unit", "conv", "rpow"},
    .fields = {{"Item", "getItem"},
               {"citg", "getItemGroup"},
               {"basu", "getBaseUnit"},
               {"unit", "getUnit"},
               {"conv", "getConversionFactor"},
               {"rpow", "getRaise10ToThePower"}},
};

}  // namespace

void CopyConversionFactors(const CopyContext& context) { CopyTable(context, kConversionFactors); }

}  // namespace datacopy
