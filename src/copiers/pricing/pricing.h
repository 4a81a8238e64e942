// The copiers of prices and discounts.
#pragma once

#include "copiers/common_algorithm/copy_context.h"

namespace datacopy {

void CopyDiscountScheduleCodes(const CopyContext& context);
void CopyDiscountSchedules(const CopyContext& context);
void CopyMatrixDefinitions(const CopyContext& context);
void CopyMatrixSequences(const CopyContext& context);
void CopyPriceBooks(const CopyContext& context);
void CopyPriceDiscountMatrices(const CopyContext& context);

}  // namespace datacopy
