// Price and discount matrices: the price book or discount of each matrix line, and the attributes
// that select it. Both ITBP and STBP hold the sold-to partner.
#include "copiers/common_algorithm/copy_table.h"
#include "copiers/pricing/pricing.h"

namespace datacopy {
namespace {

const TableDescriptor kPriceDiscountMatrices{
    .manager = "Q71vZelktdpcgPriceDiscountMatrices.PriceDiscountMatricesManager",
    .businessObject = "Q71vZelktdpcgPriceDiscountMatrices.PriceDiscountMatrices",
    .titleKey = "STIT0074",
    .errorSource = "Zelk - Copy Price Discount Matrices",
    .keys = {NumberKey("MATY", "getMatrixType"), NumberKey("MALV", "getMatrixLevel"),
             TextKey("MADE", "getMatrixDefinition"), TextKey("PRSE", "getSequence")},
    .listRanges = {{Integer{1}, Integer{2}},
                   {Integer{1}, Integer{6}},
                   {"", HighKey(6)},
                   {Integer{0}, Long{999999999}}},
    .auditParameters = {{"maty", Integer{1}, Integer{2}},
                        {"malv", Integer{1}, Integer{6}},
                        {"made", "", HighKey(6)},
                        {"prse", Integer{0}, Long{99999}}},
    .outputFields = {"maty", "malv", "made", "prse", "gnky", "efdt", "exdt", "gnky", "prbk",
                     "prfc", "dsty", "dssc", "dspr", "dsam", "dsmt", "stds", "pcor", "soof",
                     "soor", "stbp", "itbp", "bpso", "prls", "area", "pame", "trde", "stty",
                     "ccur", "item", "prty", "prli", "prcl", "manu", "prgr", "itgr"},
    .fields = {{"maty", "getMatrixType"},
               {"malv", "getMatrixLevel"},
               {"made", "getMatrixDefinition"},
               {"prse", "getSequence"},
               {"gnky", "getGenericKey"},
               {"EFDT", "getEffectiveDate", UtcDate},
               {"EXDT", "getExpirationdate", UtcDate},
               {"prbk", "getPriceBook"},
               {"prfc", "getPriceFactor"},
               {"dsty", "getDiscountType"},
               {"dspr", "getDiscountPercentage"},
               {"dsam", "getDiscountAmount"},
               {"dssc", "getDiscountSchedule"},
               {"dsmt", "getDiscountMethod"},
               {"stds", "getStopDiscounting"},
               {"Item", "getItem"},
               {"prty", "getProductType"},
               {"prli", "getProductLine"},
               {"prcl", "getProductClass"},
               {"manu", "getManufacturer"},
               {"prgr", "getPriceGroup"},
               {"itgr", "getItemGroup"},
               {"pcor", "getPriceCalculationOrigin"},
               {"ITBP", "getSoldToPartner"},
               {"stbp", "getSoldToPartner"},
               {"soof", "getSalesOffice"},
               {"soor", "getSalesOrderOrigin"},
               {"prls", "getPriceList"},
               {"pame", "getPaymentMethod"},
               {"trde", "getTermsOfDelivery"},
               {"bpso", "getSOBusinessPartnerForPricing"},
               {"area", "getArea"},
               {"stty", "getSoldToType"},
               {"CCur", "getCurrency"}},
};

}  // namespace

void CopyPriceDiscountMatrices(const CopyContext& context) {
  CopyTable(context, kPriceDiscountMatrices);
}

}  // namespace datacopy
