#include "erp/session.h"

#include "platform/regional_format.h"
#include "platform/text.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

// The version is read in the user's format. Where "." is not the decimal separator it groups
// digits, so that 2.3 reads as 23.
bool NeedsSession(const std::string& version) {
  const auto separator = DecimalSeparator();
  const bool hasDecimalPoint = separator == ".";
  const auto number =
      hasDecimalPoint ? version : ReplaceAll(ReplaceAll(version, ".", ""), separator, ".");
  return RequireNumber(number, "The adapter version") > (hasDecimalPoint ? 2.3 : 23);
}

}  // namespace

std::unique_ptr<ErpUserSession> OpenErpSession(Erp& erp, const std::string& busComponent) {
  return NeedsSession(erp.GetAdapterVersion(busComponent)) ? erp.CreateUserSession() : nullptr;
}

}  // namespace datacopy
