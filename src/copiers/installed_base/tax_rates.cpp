// Tax rates: the taxes of a configuration, by engineer, product category and level. This component
// gives and takes its dates as texts.
#include "copiers/installed_base/dependent_copy.h"
#include "copiers/installed_base/installed_base.h"

namespace datacopy {
namespace {

const TableDescriptor kTaxRates{
    .manager = "Q71vZelktssocTaxRates.TaxRatesManager",
    .businessObject = "Q71vZelktssocTaxRates.TaxRates",
    .titleKey = "STIT0084",
    .errorSource = "Zelk - Copy Tax Rates",
    .keys = {TextKey("CCFG", "getConfiguration"), TextKey("TECA", "getPreferredEngineer"),
             TextKey("PCAT", "getProductCategory"), TextKey("LEVL", "getLevel"),
             TextKey("EDAT", "getEffectiveDate")},
    .listRanges = {{"", HighKey(8)},
                   {"", HighKey(6)},
                   {"", HighKey(32)},
                   {Integer{0}, Integer{999}},
                   {MinStringDate, MaxStringDate}},
    .auditParameters = {{"ccfg", "", HighKey(8)},
                        {"teca", "", HighKey(6)},
                        {"pcat", "", HighKey(32)},
                        {"levl", Integer{0}, Integer{999}},
                        {"edat", MinStringDate, MaxStringDate}},
    .outputFields = {"ccfg", "teca", "pcat", "levl", "edat", "atxb", "cdat", "sttx", "cotx", "citx",
                     "dttx", "scot", "scit", "sdtt"},
    .fields = {{"CCFG", "getConfiguration"},
               {"TECA", "getPreferredEngineer"},
               {"PCAT", "getProductCategory"},
               {"LEVL", "getLevel"},
               {"EDAT", "getEffectiveDate"},
               {"ATXB", "getTaxBaseAmount"},
               {"STTX", "StateTax"},
               {"COTX", "CountryTax"},
               {"CITX", "CityTax"},
               {"DTTX", "DistrictTax"},
               {"SCOT", "SecondaryCountryTax"},
               {"SCIT", "SecondaryCityTax"},
               {"SDTT", "SecondaryDistrictTax"},
               {"CDAT", "getCalculationDate", NullWhenBlank}},
};

}  // namespace

void CopyTaxRates(const CopyContext& context) { CopyDependentTable(context, kTaxRates); }

}  // namespace datacopy
