// The copiers of the data that the whole ERP shares: partners, currencies, units and the like.
#pragma once

#include "copiers/common_algorithm/copy_context.h"

namespace datacopy {

void CopyAddresses(const CopyContext& context);
void CopyCompanyParameters(const CopyContext& context);
void CopyContacts(const CopyContext& context);
void CopyConversionFactors(const CopyContext& context);
void CopyCostComponents(const CopyContext& context);
void CopyCreditRatings(const CopyContext& context);
void CopyCurrencies(const CopyContext& context);
void CopyCurrencyRates(const CopyContext& context);
void CopyEmployees(const CopyContext& context);
void CopyProductCategoryTaxMatrix(const CopyContext& context);
void CopyReasons(const CopyContext& context);
void CopySoldToBusinessPartners(const CopyContext& context);
void CopyUnits(const CopyContext& context);
void CopyWarehouses(const CopyContext& context);

}  // namespace datacopy
