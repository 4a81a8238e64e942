#include "support/numbers.h"

namespace datacopy {

double RequireNumber(const Value& value, std::string_view what) {
  const auto number = NumberOf(value);
  if (!number) {
    throw Error(kInvalidValue, "Numbers",
                std::string(what) + " is '" + ToInvariantText(value) + "', not a number.");
  }
  return *number;
}

double RoundValue(double number, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Through the text: in binary, 2.675 times 100 falls just short of the half that it is.
  const auto scaled = NumberOf(ToInvariantNumber(number * scale));
  return scaled ? std::nearbyint(*scaled) / scale : number;
}

std::string NumberText(double number) {
  return (number < 0 ? "" : " ") + ToInvariantNumber(number);
}

}  // namespace datacopy
