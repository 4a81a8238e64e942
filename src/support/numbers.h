#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/value.h"

namespace datacopy {

// The value as a number. Throws, naming `what` it is, when it is none.
double RequireNumber(const Value& value, std::string_view what);

// Rounds the number as it reads in 15 digits; an exact half goes to the even neighbour.
double RoundValue(double number, int decimals);

// The invariant text with a sign position: one blank before a number that is not negative.
std::string NumberText(double number);

// The nearest whole number, a half going to the even neighbour. Throws when it does not fit.
template <typename Whole>
Whole ToWhole(double number) {
  const double rounded = std::nearbyint(number);
  if (rounded < std::numeric_limits<Whole>::min() || rounded > std::numeric_limits<Whole>::max()) {
    throw Error(kOverflow, "Numbers",
                "Overflow: " + ToInvariantNumber(number) + " does not fit in " +
                    std::to_string(sizeof(Whole) * 8) + " bits.");
  }
  return static_cast<Whole>(rounded);
}

}  // namespace datacopy
