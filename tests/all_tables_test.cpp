/*
 * Runs the copy job over the whole group of tables and checks what no test of a single table
 * shows: equal results on both platforms, a period that can be applied twice, and the exact
 * spelling of the statements sent. The last test runs no job. It compares the message keys in the
 * sources with the texts in the message file.
 */
#include <regex>

#include "platform/xml.h"
#include "rig/sample_expectations.h"

namespace datacopy::rig {
namespace {

using AllTables = JobTest;

TEST_F(AllTables, AreCopiedByBothMethodsOnPlatform1) { ExpectSampleIsCopied(*this, 1); }

TEST_F(AllTables, AreCopiedByBothMethodsOnPlatform2) { ExpectSampleIsCopied(*this, 2); }

TEST_F(AllTables, EndTheSameWhenAPeriodIsAppliedAgain) {
  CopyFullyAndChangeErp(kWholeGroup);
  const auto allRows = [&] {
    Lines rows;
    for (const auto& table : Local().Rows("SELECT tablename FROM tstables")) {
      // Sorted, so the order in which a copy leaves the rows does not count.
      rows.push_back(Join(Local().SortedRowsOf(table), "\n"));
    }
    return rows;
  };
  ASSERT_EQ(Copy(kWholeGroup, kIncremental), 0);
  const auto once = allRows();
  // Puts the start of the period back to where the full copy ended, so the second run reads the
  // changes it has already applied.
  Local().Run("UPDATE tstables SET lutm = '2024-04-04 11:05:09'");
  ASSERT_EQ(Copy(kWholeGroup, kIncremental), 0) << AllLogs();
  EXPECT_EQ(allRows(), once);
}

// The embedded database takes any spacing, so only the statements themselves can show it.
TEST_F(AllTables, SpellTheirStatementsExactly) {
  ASSERT_EQ(Copy(kWholeGroup, kFull), 0);
  // Other statements may stand between these, and their order does not count. Blanks do: "DIST =
  // 12.5" has two, the second being the sign position that NumberText gives, while "MIQT = 2.5"
  // has one.
  EXPECT_THAT(
      Operations(""),
      testing::IsSupersetOf({
          "UPDATE LABORRATES SET UPD_FLAG = 1 WHERE COMP = 100",
          "UPDATE SERVICETYPES SET UPD_FLAG = 1 WHERE 1 = 1",
          "UPDATE SERVICECENTERS SET UPD_FLAG = 1 WHERE 1 = 1",
          "TRUNCATE TABLE OBJECTRELATIONS",
          "DELETE FROM SERVICETYPES WHERE CSTP= N'COR'",
          "DELETE FROM ZONECLASS WHERE CZON = N'Z1' AND DIST =  12.5 AND EFDT = N'2024-01-01 "
          "00:00:00'",
          "DELETE FROM CONFIGURATIONVERSIONS WHERE CCFG = N'CF0001' AND CVER = N'2'",
          "DELETE FROM MATRIXSEQUENCES WHERE MATY =  2 AND MALV =  3 AND MASE = N'20' AND EFDT IS "
          "NULL",
          "DELETE FROM PRICEBOOKS WHERE PRBK = N'SALES' AND ITEM = N'ROPE-8MM' AND CURN = N'EUR' "
          "AND MIQT = 2.5 AND EFDT = CONVERT(DATETIME,'2024-06-30 22:00:00',120)",
          "UPDATE SERVICEEMPLOYEES SET COMP =  100, FRMN = N'E003', CSAR = N'S01', CCAR = "
          "N'VAN02', [USER] = N'o''neill', CWOC = N'SOUTH', UPD_FLAG = 0 WHERE EMNO = N'E002'",
          "UPDATE tstables SET lutm  = CONVERT(DATETIME,'2024-04-04 11:05:09',120) WHERE tablename "
          "= N'LABORRATES'",
          "UPDATE STATISTICS LABORRATES",
      }));
  ChangeErp(ReadProjectFolder("sample/changes"));
  // The last argument selects platform 2, which writes dates with TO_DATE instead of CONVERT and
  // quotes the column as "USER" instead of [USER].
  ASSERT_EQ(Copy(kWholeGroup, kIncremental, 2), 0);
  EXPECT_THAT(Operations(""),
              testing::IsSupersetOf({
                  "DELETE FROM LABORRATES WHERE CLRT= N'APP'",
                  "SELECT * FROM LABORRATES WHERE CLRT = N'STD'",
                  "SELECT * FROM CONVERSIONFACTORS WHERE ITEM = N' ' AND CITG = N'MECH' AND BASU = "
                  "N'pcs' AND UNIT = N'box'",
                  "UPDATE tstables SET lutm  = TO_DATE( '2024-04-04 11:07:09','yyyy-mm-dd "
                  "HH24:MI:SS') WHERE tablename = N'LABORRATES'",
              }));
  EXPECT_THAT(Operations("SELECT * FROM ADDRESSES"), Each(HasSubstr(" WHERE CADR =N'AD")));
  EXPECT_THAT(Operations("INSERT INTO SERVICEEMPLOYEES"),
              Contains(HasSubstr("CCAR, \"USER\", CWOC, UPD_FLAG) VALUES ( 100,N'")));
  EXPECT_THAT(Operations("UPDATE STATISTICS"), IsEmpty());
}

// Fails in both directions: for a key in the sources without a text, and for a text whose key no
// source names. An empty text counts as none.
TEST(MessageFile, HasATextForJustTheKeysInUse) {
  std::set<std::string> used;
  const std::regex key("S(LBL|TIT)[0-9]{4}");
  for (const auto& file : std::filesystem::recursive_directory_iterator(PROJECT_ROOT "/src")) {
    // The iterators below point into this string, so it needs a name and must outlive them. A
    // directory counts as an empty source.
    const auto source = file.is_regular_file() ? ReadFile(file) : "";
    used.insert(std::sregex_token_iterator(source.begin(), source.end(), key), {});
  }
  std::set<std::string> withText;
  for (const auto& [name, text] :
       ReadXmlChildTexts(ReadFile(PROJECT_ROOT "/I18nText.xml"), "I18NTEXT")) {
    if (!text.empty()) {
      withText.insert(name);
    }
  }
  EXPECT_THAT(withText, testing::ContainerEq(used));
}

}  // namespace
}  // namespace datacopy::rig
