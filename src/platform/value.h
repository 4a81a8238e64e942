#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/date_time.h"
#include "platform/java_date.h"

namespace datacopy {

// The two whole-number types that the ERP's components take.
using Integer = std::int16_t;
using Long = std::int32_t;

// What a getter of the ERP gives, a call takes or a column holds. The default is no value (NULL).
using Value = std::variant<std::monostate, Integer, Long, std::int64_t, double, std::string,
                           DateTime, JavaDate>;

inline bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

// The value when it is of a whole-number type.
std::optional<std::int64_t> WholeNumberOf(const Value& value);

// The value when it is a finite number or a text that reads as one.
std::optional<double> NumberOf(const Value& value);

// The value when it is a date, in UTC for a JavaDate, or a text that reads as one.
std::optional<DateTime> DateTimeOf(const Value& value);

// Reads the number at the start of the text, with "." as the decimal separator, and takes it off.
std::optional<double> TakeNumber(std::string_view& text);

// Up to 15 significant digits, with "." as the decimal separator.
std::string ToInvariantNumber(double number);

// The value as text, the same in every locale. No value is the empty text.
std::string ToInvariantText(const Value& value);

// The same, but with fractions and column dates in the user's regional format.
std::string ToRegionalText(const Value& value);

}  // namespace datacopy
