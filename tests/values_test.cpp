#include <gtest/gtest.h>

#include <chrono>

#include "erp/dates.h"
#include "localdb/sql_text.h"
#include "masterdata/record_strings.h"
#include "platform/connection_string.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

TEST(Values, AHalfIsRoundedToTheEvenNeighbourAsItReads) {
  struct Case {
    double number;
    int decimals;
    double rounded;
  };
  for (const auto [number, decimals, rounded] : std::vector<Case>{{2.5, 0, 2},
                                                                  {3.5, 0, 4},
                                                                  {12.3456, 2, 12.35},
                                                                  {2.675, 2, 2.68},
                                                                  {2.665, 2, 2.66},
                                                                  {1.015, 2, 1.02},
                                                                  {-0.125, 2, -0.12},
                                                                  {1e308, 2, 1e308}}) {
    EXPECT_EQ(RoundValue(number, decimals), rounded) << number;
  }
}

TEST(Values, NumberTextsHaveFifteenDigitsAndASignPosition) {
  for (const auto& [number, text] : std::map<double, std::string>{{-0.0, " 0"},
                                                                  {-5, "-5"},
                                                                  {0.1 + 0.2, " 0.3"},
                                                                  {999999.99, " 999999.99"},
                                                                  {1e20, " 1E+20"}}) {
    EXPECT_EQ(NumberText(number), text);
  }
}

TEST(Values, OnlyAWholeNumberTextIsANumber) {
  EXPECT_EQ(NumberOf(" +1.5e1 "), 15);
  for (const char* text : {"", "1 2", "1,5", "inf", "nan", "+-1", "1e999"}) {
    EXPECT_FALSE(NumberOf(text)) << text;
  }
}

TEST(Values, ADateUpToJanuary1900IsANullDate) {
  EXPECT_EQ(GetDbDateString(JavaDate::FromUtc({1899, 6, 1})), "");
  EXPECT_EQ(GetDbDateString(JavaDate::FromUtc({1900, 1, 15})), "");
  EXPECT_EQ(GetDbDateString(JavaDate::FromUtc({1900, 2, 15, 7, 4, 9})), "1900-02-15 07:04:09");
}

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t count = 0; count < times; ++count) {
    text += piece;
  }
  return text;
}

// Two megabytes of marks take well under a second; rewriting the text at each mark takes minutes.
TEST(Values, ALongTextIsEscapedAndQuotedInTimeToItsLength) {
  constexpr std::size_t kTimes = 400'000;
  const auto text = Repeated("&'\"<>", kTimes);
  const auto start = std::chrono::steady_clock::now();
  const auto escaped = EscapeXMLString(text);
  const auto quoted = SqlText(DatabasePlatform::SqlServer).QuoteSql(text);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
  EXPECT_EQ(escaped, Repeated("&amp;&apos;&quot;&lt;&gt;", kTimes));
  EXPECT_EQ(quoted, "N'" + Repeated("&''\"<>", kTimes) + "'");
}

TEST(Values, AConnectionStringsValuesCanBeQuoted) {
  const std::map<std::string, std::string> expected{
      {"data source", "a;\"b"}, {"pwd", "x;}y"}, {"uid", "me=you"}};
  EXPECT_EQ(ParseConnectionString(R"( Data Source = "a;""b" ;;PWD={x;}}y};UID=me=you )"), expected);
}

}  // namespace
}  // namespace datacopy
