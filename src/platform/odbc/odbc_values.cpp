#include "platform/odbc/odbc_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/odbc/wide_text.h"

namespace datacopy {
namespace {

constexpr SQLULEN kDateTimeLength = 19;
constexpr SQLULEN kLongestShortText = 2000;

enum class Kind { Whole, Single, Number, Date, Text };

Kind KindOf(SQLSMALLINT sqlType) {
  switch (sqlType) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
      return Kind::Whole;
    case SQL_REAL:
      return Kind::Single;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_FLOAT:
    case SQL_DOUBLE:
      return Kind::Number;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
      return Kind::Date;
    default:
      return Kind::Text;
  }
}

std::pair<std::string, Kind> DescribeColumn(const OdbcHandle& statement, SQLUSMALLINT column) {
  constexpr SQLSMALLINT kLongestName = 256;
  std::u16string name(kLongestName, u'\0');
  SQLSMALLINT length = 0;
  SQLSMALLINT type = 0;
  statement.Check(SQLDescribeColW(statement.Get(), column, OdbcText(name), kLongestName, &length,
                                  &type, nullptr, nullptr, nullptr));
  return {ToUtf8(name.substr(0, name.find(u'\0'))), KindOf(type)};
}

// False for NULL.
template <typename Buffer>
bool ReadInto(Buffer& buffer, const OdbcHandle& statement, SQLUSMALLINT column,
              SQLSMALLINT valueType) {
  SQLLEN length = 0;
  statement.Check(SQLGetData(statement.Get(), column, valueType, &buffer, sizeof buffer, &length));
  return length != SQL_NULL_DATA;
}

// Piece by piece, so that no text is too long.
Value ReadText(const OdbcHandle& statement, SQLUSMALLINT column) {
  std::u16string text;
  std::array<char16_t, 1024> piece{};
  constexpr auto kFullPiece = static_cast<SQLLEN>(sizeof piece - sizeof(char16_t));
  for (bool isCut = true; isCut;) {
    SQLLEN remaining = 0;
    statement.Check(
        SQLGetData(statement.Get(), column, SQL_C_WCHAR, piece.data(), sizeof piece, &remaining));
    if (remaining == SQL_NULL_DATA) {
      return {};
    }
    isCut = remaining == SQL_NO_TOTAL || remaining > kFullPiece;
    text.append(piece.data(),
                static_cast<std::size_t>(isCut ? kFullPiece : remaining) / sizeof(char16_t));
  }
  return ToUtf8(text);
}

// Through its text: a plain conversion would turn 12.35 into 12.3500003814697.
double Widen(float number) {
  std::array<char, 32> text{};
  return NumberOf(std::string(text.begin(), std::to_chars(text.begin(), text.end(), number).ptr))
      .value_or(number);
}

Value ReadValue(const OdbcHandle& statement, SQLUSMALLINT column, Kind kind) {
  if (kind == Kind::Whole) {
    std::int64_t whole = 0;
    return ReadInto(whole, statement, column, SQL_C_SBIGINT) ? Value(whole) : Value();
  }
  if (kind == Kind::Single) {
    float number = 0;
    return ReadInto(number, statement, column, SQL_C_FLOAT) ? Value(Widen(number)) : Value();
  }
  if (kind == Kind::Number) {
    double number = 0;
    return ReadInto(number, statement, column, SQL_C_DOUBLE) ? Value(number) : Value();
  }
  if (kind == Kind::Date) {
    SQL_TIMESTAMP_STRUCT date{};
    return ReadInto(date, statement, column, SQL_C_TYPE_TIMESTAMP)
               ? Value(
                     DateTime{date.year, date.month, date.day, date.hour, date.minute, date.second})
               : Value();
  }
  return ReadText(statement, column);
}

SQL_TIMESTAMP_STRUCT TimestampOf(const DateTime& date) {
  const auto field = [](int value) { return static_cast<SQLUSMALLINT>(value); };
  return {static_cast<SQLSMALLINT>(date.year),
          field(date.month),
          field(date.day),
          field(date.hours),
          field(date.minutes),
          field(date.seconds),
          0};
}

}  // namespace

void OdbcParameter::Bind(const OdbcHandle& statement, std::size_t index, const Column& column,
                         const Value& value) {
  const auto binding = Hold(column, value);
  if (binding == bound_) {
    return;
  }
  bound_.reset();
  statement.Check(SQLBindParameter(
      statement.Get(), static_cast<SQLUSMALLINT>(index + 1), SQL_PARAM_INPUT, binding.valueType,
      binding.sqlType, binding.size, 0, binding.buffer, binding.bufferLength, &length_));
  bound_ = binding;
}

OdbcParameter::Binding OdbcParameter::Hold(const Column& column, const Value& value) {
  length_ = 0;
  if (const auto date = column.isDate ? DateTimeOf(value) : std::nullopt) {
    date_ = TimestampOf(*date);
    return {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, kDateTimeLength, &date_, sizeof date_};
  }
  if (const auto* number = std::get_if<double>(&value)) {
    number_ = *number;
    return {SQL_C_DOUBLE, SQL_DOUBLE, 0, &number_, sizeof number_};
  }
  // Not every driver has 64-bit parameters, so a larger number goes as text.
  if (const auto whole = WholeNumberOf(value); whole && std::in_range<SQLINTEGER>(*whole)) {
    whole_ = static_cast<SQLINTEGER>(*whole);
    return {SQL_C_SLONG, SQL_INTEGER, 0, &whole_, sizeof whole_};
  }
  // Put into the buffer that is there, so that it stays in place while it is large enough.
  if (const auto* text = std::get_if<std::string>(&value)) {
    AssignUtf16(text_, *text);
  } else {
    AssignUtf16(text_, ToInvariantText(value));
  }
  length_ = IsNull(value) ? SQL_NULL_DATA : static_cast<SQLLEN>(text_.size() * sizeof(char16_t));
  // One size for all short texts, so that the server keeps one plan for the statement.
  const auto bufferLength = static_cast<SQLLEN>(text_.capacity() * sizeof(char16_t));
  return text_.size() <= kLongestShortText
             ? Binding{SQL_C_WCHAR, SQL_WVARCHAR, kLongestShortText, text_.data(), bufferLength}
             : Binding{SQL_C_WCHAR, SQL_WLONGVARCHAR, text_.size(), text_.data(), bufferLength};
}

ResultSet FetchResult(const OdbcHandle& statement) {
  SQLSMALLINT columnCount = 0;
  statement.Check(SQLNumResultCols(statement.Get(), &columnCount));
  ResultSet result;
  std::vector<Kind> kinds;
  for (SQLUSMALLINT column = 1; column <= columnCount; ++column) {
    auto [name, kind] = DescribeColumn(statement, column);
    result.columns.push_back({std::move(name), kind == Kind::Date});
    kinds.push_back(kind);
  }
  while (statement.Check(SQLFetch(statement.Get())) != SQL_NO_DATA) {
    auto& row = result.rows.emplace_back();
    for (const auto kind : kinds) {
      row.push_back(ReadValue(statement, static_cast<SQLUSMALLINT>(row.size() + 1), kind));
    }
  }
  return result;
}

}  // namespace datacopy
