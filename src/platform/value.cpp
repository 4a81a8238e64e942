/*
 * Converts the types that a Value can hold, by asking for one type after another. The readers give
 * an empty optional where the value does not fit. The text writers build on them, and
 * ToRegionalText hands what it has no regional form for to ToInvariantText.
 */
#include "platform/value.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/regional_format.h"
#include "platform/text.h"

namespace datacopy {

std::optional<std::int64_t> WholeNumberOf(const Value& value) {
  return std::visit(
      []<typename Type>(const Type& held) -> std::optional<std::int64_t> {
        if constexpr (std::is_integral_v<Type>) {
          return held;
        }
        return std::nullopt;
      },
      value);
}

std::optional<double> NumberOf(const Value& value) {
  if (const auto* number = std::get_if<double>(&value)) {
    return std::isfinite(*number) ? std::optional(*number) : std::nullopt;
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    const auto trimmed = Trim(*text);
    std::string_view rest = trimmed;
    const auto number = TakeNumber(rest);
    // The whole text must be a number: "12 kg" leaves " kg" and gives nothing. An empty text
    // already fails in TakeNumber.
    return rest.empty() ? number : std::nullopt;
  }
  return WholeNumberOf(value);
}

std::optional<DateTime> DateTimeOf(const Value& value) {
  if (const auto* date = std::get_if<DateTime>(&value)) {
    return *date;
  }
  if (const auto* date = std::get_if<JavaDate>(&value)) {
    return date->Utc();
  }
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr ? ParseDbDateTime(*text) : std::nullopt;
}

std::optional<double> TakeNumber(std::string_view& text) {
  // from_chars takes no leading plus, so it is skipped here. "+-5" is left as it is and fails,
  // where skipping would read it as -5.
  const bool hasPlus = text.starts_with('+') && !text.starts_with("+-");
  const auto digits = text.substr(hasPlus ? 1 : 0);
  double number = 0;
  const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars also reads "inf" and "nan", which count as no number here.
  if (problem != std::errc{} || !std::isfinite(number)) {
    return std::nullopt;
  }
  // Counted from the start of the text, so that a skipped plus goes too.
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return number;
}

std::string ToInvariantNumber(double number) {
  if (number == 0) {
    return "0";  // Also for the negative zero.
  }
  std::array<char, 32> text{};
  // Fifteen digits hide the rounding of binary fractions: 0.1 + 0.2 gives 0.3. An exponent comes
  // out in upper case, as in 1E+20.
  auto* end = std::to_chars(text.begin(), text.end(), number, std::chars_format::general, 15).ptr;
  return ToUpper({text.begin(), end});
}

std::string ToInvariantText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  if (const auto* number = std::get_if<double>(&value)) {
    return ToInvariantNumber(*number);
  }
  if (const auto number = WholeNumberOf(value)) {
    return std::to_string(*number);
  }
  const auto date = DateTimeOf(value);
  return date ? FormatDbDateTime(*date) : "";
}

std::string ToRegionalText(const Value& value) {
  if (const auto* number = std::get_if<double>(&value)) {
    return ReplaceAll(ToInvariantNumber(*number), ".", DecimalSeparator());
  }
  if (const auto* date = std::get_if<DateTime>(&value)) {
    return Trim(RegionalDate(*date) + " " + RegionalTime(*date));
  }
  return ToInvariantText(value);
}

}  // namespace datacopy
