// Currency rates: the exchange rates of the company's sales rate type, each from a date on.
#include "copiers/business_data/business_data.h"
#include "copiers/common_algorithm/copy_table.h"

namespace datacopy {
namespace {

TableDescriptor CurrencyRatesOfType(const std::string& rateType) {
  return {
      .manager = "Q71vZelktcmcsCurrencyRates.CurrencyRatesManager",
      .businessObject = "Q71vZelktcmcsCurrencyRates.CurrencyRates",
      .titleKey = "STIT0079",
      .errorSource = "Zelk - Copy Currency Rates",
      .keys = {TextKey("BCUR", "getCurrencyBase"), TextKey("CCUR", "getCurrency"),
               DateKey("STDT", "getEffectiveDate")},
      .listRanges = {{"", HighKey(3)},
                     {"", HighKey(3)},
                     {rateType, rateType},
                     {MinJavaDate, MaxJavaDate}},
      .auditParameters = {{"bcur", "", HighKey(3)},
                          {"ccur", "", HighKey(3)},
                          {"rtyp", rateType, rateType},
                          AllBackendDates("stdt")},
      .outputFields = {"bcur", "ccur", "rtyp", "stdt", "rate", "ratf", "excb"},
      .fields = {{"BCUR", "getCurrencyBase"},
                 {"CCur", "getCurrency"},
                 {"STDT", "getEffectiveDate", UtcDate},
                 {"Rate", "getCurrencyRate"},
                 {"ratf", "getRateFactor"},
                 {"excb", "getExpressInBaseCurrency"}},
  };
}

// Empty when the ERP does not know the company.
std::string SalesRateType(const TableCopy& copy, SessionUse session) {
  const auto companies =
      copy.context.erp.OpenManager("Q71vZelktcemmCompanies.CompaniesManager", session);
  const auto shown = companies->Show({copy.company});
  return shown && !shown->empty() ? ToRegionalText(shown->front()->Get("ExchangeRateTypeSales"))
                                  : "";
}

// Each copy registers just one of its two managers with the ERP session.
void FullCopyCurrencyRates(const TableCopy& anyType) {
  const auto rates = CurrencyRatesOfType(SalesRateType(anyType, SessionUse::Register));
  const TableCopy copy{anyType.context, rates, anyType.company, anyType.held};
  FullCopy(copy, SessionUse::StayOutside).CopyList(rates.listRanges);
}

void AuditCopyCurrencyRates(const TableCopy& anyType) {
  const auto rates = CurrencyRatesOfType(SalesRateType(anyType, SessionUse::StayOutside));
  const TableCopy copy{anyType.context, rates, anyType.company, anyType.held};
  AuditCopy(copy).Run();
}

}  // namespace

void CopyCurrencyRates(const CopyContext& context) {
  RunCopy(context, CurrencyRatesOfType(""), context.syncMethod,
          context.IsFullCopy() ? FullCopyCurrencyRates : AuditCopyCurrencyRates);
}

}  // namespace datacopy
