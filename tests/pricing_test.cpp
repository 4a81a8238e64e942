/*
 * Runs copies of price, discount and sequence tables against the sample databases and checks the
 * calls that reach the ERP, the published records and the rows left in the local database. A
 * change meant for an incremental copy also puts a row in the source's _audit table, since the
 * copy learns of it there. ChangeErp dates that row between two readings of the test's clock, so
 * the next incremental copy finds it in its period.
 */
#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

using Pricing = JobTest;

TEST_F(Pricing, TheFilterFlagChoosesThePriceBookLines) {
  for (const auto& [flag, range] : std::map<std::string, std::string>{
           {"NULL", "1, 2"}, {"1", "1, 1"}, {"2", "2, 2"}, {"3", "0, 0"}}) {
    Local().Run("UPDATE tstables SET FilterFlag = " + flag);
    EXPECT_EQ(Copy("PRICEBOOKS", kFull), 0);
    // Operations holds the calls of the last run alone, so each flag must lead to exactly one List
    // call. The flag shows in the last two arguments: "2" gives 2, 2 and NULL gives 1, 2.
    EXPECT_THAT(
        Operations("erp: List"),
        ElementsAre(
            "erp: List(1, 1, '', HighKey(6), '', HighKey(47), '', HighKey(3), 0, 999999.99D, "
            "1970-01-01 00:00:00, 2038-01-19 03:14:07, 2, 2, " +
            range + ")"));
  }
}

TEST_F(Pricing, ALineThatWasForQuotationsOnlyMeanwhileComesBackAsAnInsert) {
  ASSERT_EQ(Copy("PRICEBOOKS", kFull), 0);
  // The audit rows are dated 11:06:09, 11:08:09 and 11:10:09, and each holds the line as it stood
  // after its update. The first change to 1 deletes the copied row, the second finds nothing more
  // to delete, and the change to 2 brings the row back.
  for (const std::string quotationsOnly : {"1", "1", "2"}) {
    ChangeErp("UPDATE PriceBooks SET QuotationsOnly = " + quotationsOnly +
              " WHERE Currency = 'USD';"
              "INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'U', * FROM PriceBooks WHERE "
              "Currency = 'USD'");
  }
  EXPECT_EQ(Copy("PRICEBOOKS", kIncremental), 0);
  EXPECT_THAT(Records("PRICEBOOKS"), ElementsAre("D SERV,DOOR-MOTOR,USD,1,2024-01-01 00:00:00",
                                                 "I SERV,DOOR-MOTOR,USD,1,2024-01-01 00:00:00"));
  EXPECT_EQ(Local().Single("SELECT BAPR FROM PRICEBOOKS WHERE CURN = 'USD'"), "710");
}

// As an Integer 1.4 is 1, quotations only, and 1.5 is 2, a line that the re-read does not find as
// it was changed: its row stays.
TEST_F(Pricing, TheQuotationsOnlyValueIsReadAsAWholeNumber) {
  for (const auto& [value, records, rows] :
       std::vector<std::tuple<std::string, Lines, std::string>>{
           {"1.4", {"D SERV,DOOR-MOTOR,USD,1,2024-01-01 00:00:00"}, "0"}, {"1.5", {}, "1"}}) {
    // Run directly, without an audit row, this only restores the start: the full copy then puts
    // the row back that the pass before may have deleted.
    Erp().Run("UPDATE PriceBooks SET QuotationsOnly = 2 WHERE Currency = 'USD'");
    ASSERT_EQ(Copy("PRICEBOOKS", kFull), 0);
    // Records reads the files of every run so far, so the first pass's D record would otherwise
    // show up in the second.
    ForgetOutput();
    ChangeErp("UPDATE PriceBooks SET QuotationsOnly = " + value +
              " WHERE Currency = 'USD';"
              "INSERT INTO PriceBooks_audit SELECT NULL, datetime(), 'U', * FROM PriceBooks WHERE "
              "Currency = 'USD'");
    EXPECT_EQ(Copy("PRICEBOOKS", kIncremental), 0);
    EXPECT_EQ(Records("PRICEBOOKS"), records) << value;
    EXPECT_EQ(Local().Single("SELECT count(*) FROM PRICEBOOKS WHERE CURN = 'USD'"), rows) << value;
  }
}

TEST_F(Pricing, ABreakValueOfMoreThan15DigitsFindsItsRowAgain) {
  for (const std::string status : {"I", "U", "D"}) {
    // 1.1 * 3 is 3.3000000000000004 or a close neighbour as a double, and 3.3 in 15 digits. Each
    // status concerns the same row, so the table ends empty only if the delete finds what the
    // insert wrote.
    ChangeErp(
        "INSERT INTO DiscountSchedules_audit (audit_time, audit_status, Origin, "
        "BreakQuantityValue) VALUES (datetime(), '" +
        status + "', 1, 1.1 * 3)");
  }
  EXPECT_EQ(Copy("DISCOUNTSCHEDULES", kIncremental), 0);
  EXPECT_THAT(Records("DISCOUNTSCHEDULES"), ElementsAre("I ,,3.3", "M ,,3.3", "D ,,3.3"));
  EXPECT_THAT(Local().SortedRowsOf("DISCOUNTSCHEDULES"), IsEmpty());
}

TEST_F(Pricing, BackendDatesThatCannotBeReadStayEmptyAndTheCopyGoesOn) {
  CopyFullyAndChangeErp("MATRIXSEQUENCES");
  Erp().Run(
      "UPDATE erp_settings SET value = '1980-01-01 00:00:00' WHERE name = 'mindate';"
      "DELETE FROM erp_settings WHERE name = 'maxdate'");
  EXPECT_EQ(Copy("MATRIXSEQUENCES", kIncremental), 0);
  // The lower bound is still read, while the missing maxdate leaves the upper one as an empty
  // text.
  EXPECT_THAT(Operations("erp: trail"),
              ElementsAre(HasSubstr(
                  "maty(1, 2) malv(1, 6) mase('', 99999L) efdt('1980-01-01 00:00:00', '')")));
  EXPECT_THAT(DataLog("MATRIXSEQUENCES"), HasSubstr("no setting maxdate"));
  EXPECT_THAT(Records("MATRIXSEQUENCES"), testing::SizeIs(3));
}

}  // namespace
}  // namespace datacopy::rig
