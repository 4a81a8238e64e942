/*
 * Tests the tables whose copy departs from the common pattern: the business partners, whose
 * changed codes are collected from several audit trails, the currency rates, the single row of
 * company parameters, and the tax matrix, where a change can alter the key. Most tests make a full
 * copy first, change the ERP and then check the records, the counts and the booked time of an
 * incremental copy.
 */
#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

using BusinessData = JobTest;

constexpr const char* kPartners = "SOLDTOBUSINESSPARTNERS";

// BP0004 is gone from the ERP and deleted in the trail, yet the local row stays and is recorded as
// "M" with the description it had. The 'X' row for BP0001 is passed over.
TEST_F(BusinessData, APartnerThatIsNotFoundAgainIsRecordedAsItStands) {
  ASSERT_EQ(Copy(kPartners, kFull), 0);
  ChangeErp(
      "DELETE FROM SoldToBusinessPartners WHERE BusinessPartner = 'BP0004';"
      "INSERT INTO BusinessPartners_audit VALUES (NULL, datetime(), 'X', 'BP0001'), (NULL, "
      "datetime(), 'D', 'BP0004')");
  // Moves the clock on while the trails are read. The time booked is still 11:07:09, so the end of
  // the period is taken before the first trail.
  Before("erp: trail", [&] { now = now + std::chrono::seconds(10); });
  EXPECT_EQ(Copy(kPartners, kIncremental), 0);
  EXPECT_THAT(Records(kPartners), ElementsAre("M BP0004"));
  EXPECT_THAT(MasterData(MasterDataFiles().at(0)), HasSubstr("<DSCA>Harbour Group</DSCA>"));
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("0 inserted, 1 updated")));
  EXPECT_EQ(Booked(kPartners, "lutm"), "2024-04-04 11:07:09");
}

// The shipped schema finds "BP0001" for "BP0001 ", and the record shows the code as stored.
TEST_F(BusinessData, ACodeIsLookedUpInTheDocumentAsTheRecordShowsIt) {
  ASSERT_EQ(Copy(kPartners, kFull), 0);
  ChangeErp(
      "INSERT INTO InvoiceToBusinessPartners_audit VALUES (NULL, datetime(), 'U', 'BP0001 ', "
      "'OF1');"
      "INSERT INTO BusinessPartners_audit VALUES (NULL, datetime(), 'U', 'BP0001')");
  EXPECT_EQ(Copy(kPartners, kIncremental), 0);
  EXPECT_THAT(Records(kPartners), ElementsAre("M BP0001"));
  // The code came from two trails, once with a blank at its end, but it is one partner and is
  // counted once.
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("0 inserted, 1 updated, 0 deleted")));
}

TEST_F(BusinessData, AnyNumberOfPartnerCodesIsCollected) {
  ASSERT_EQ(Copy(kPartners, kFull), 0);
  // The codes made of 'X' and a number leave no record. The one that does is added last, so the
  // collection has to get through all the others.
  ChangeErp("INSERT INTO BusinessPartners_audit SELECT NULL, datetime(), 'U', 'X' || i FROM " +
            Numbers(33000) +
            "; INSERT INTO BusinessPartners_audit VALUES (NULL, datetime(), 'U', 'BP0002')");
  EXPECT_EQ(Copy(kPartners, kIncremental), 0);
  EXPECT_THAT(Records(kPartners), ElementsAre("M BP0002"));
}

TEST_F(BusinessData, AFailingCollectionStepPassesThroughTwoErrorTails) {
  CopyFullyAndChangeErp(kPartners);
  Erp().Run("DROP TABLE InvoiceToBusinessPartners_audit");
  EXPECT_EQ(Copy(kPartners, kIncremental), 1);
  // The step that fails writes the entry and so does the copy around it, hence exactly two.
  EXPECT_EQ(Occurrences(DataLog(kPartners), "\"Incremental copy of Sold-to business partners\""),
            2U);
  EXPECT_EQ(Booked(kPartners, "lutm"), "2024-04-04 11:05:09");
}

TEST_F(BusinessData, CurrencyRatesAskForTheSalesRateTypeAndRegisterOneManager) {
  EXPECT_EQ(Copy("CURRENCYRATES", kFull), 0);
  EXPECT_THAT(Operations("erp: "), testing::IsSupersetOf({"erp: Show(100)", "erp: addManager"}));
  EXPECT_THAT(Operations("erp: addManager"), testing::SizeIs(1));
  // Without a company there is no rate type to ask for. The trail is then read with an empty one,
  // and the copy still succeeds.
  Erp().Run("DELETE FROM Companies");
  EXPECT_EQ(Copy("CURRENCYRATES", kIncremental), 0);
  EXPECT_THAT(Operations("erp: trail"), ElementsAre(HasSubstr("rtyp('', '')")));
  EXPECT_THAT(Operations("erp: addManager"), testing::SizeIs(1));
  Before("erp: Show", InjectFault);
  EXPECT_EQ(Copy("CURRENCYRATES", kFull), 1);
}

TEST_F(BusinessData, CompanyParametersAreAnInsertAndThenAnUpdateThatTheLogLeavesOut) {
  // The record has to be in its file before the time is booked.
  Before("UPDATE tstables SET lutm",
         [&] { EXPECT_THAT(Records("ERPPARAMETERS"), ElementsAre("I 100")); });
  EXPECT_EQ(Copy("ERPPARAMETERS", kIncremental), 0);
  ForgetOutput();
  EXPECT_EQ(Copy("ERPPARAMETERS", kIncremental), 0);
  EXPECT_THAT(Records("ERPPARAMETERS"), ElementsAre("M 100"));
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("0 inserted, 1 updated")));
  // The log ends with the count of inserted rows, which is 0 here. The update shows in the counts
  // passed to the instance and in the record.
  EXPECT_THAT(DataLog("ERPPARAMETERS"),
              testing::EndsWith("\"Rows inserted: ERPPARAMETERS -  0\"\r\n"));
}

TEST_F(BusinessData, CompanyParametersThatAreMissingLeaveTheRow) {
  ASSERT_EQ(Copy("ERPPARAMETERS", kFull), 0);
  ForgetOutput();
  // No row in the ERP is not an error: the copy succeeds without a log or a file, and the local
  // row stays.
  ChangeErp("DELETE FROM CompanyParameters");
  EXPECT_EQ(Copy("ERPPARAMETERS", kIncremental), 0);
  EXPECT_THAT(AllLogs() + Join(MasterDataFiles(), ""), IsEmpty());
  // Now the call returns no object, which does fail the copy. The row and the booked time survive
  // that as well.
  Erp().Run("UPDATE erp_calls SET source = NULL");
  EXPECT_EQ(Copy("ERPPARAMETERS", kIncremental), 1);
  EXPECT_THAT(DataLog("ERPPARAMETERS"), HasSubstr("\"Full copy of Company parameters\""));
  EXPECT_THAT(Local().SortedRowsOf("ERPPARAMETERS"), testing::SizeIs(1));
  EXPECT_EQ(Booked("ERPPARAMETERS", "lutm"), "2024-04-04 11:05:09");
}

TEST_F(BusinessData, ATaxLineWhoseOldAndNewDateAreBothNullKeepsItsRow) {
  const std::string table = "PRODUCTCATEGORYTAXMATRIX";
  ASSERT_EQ(Copy(table, kFull), 0);
  ChangeErp(
      "INSERT INTO ProductCategoryTaxMatrix_audit SELECT NULL, datetime(), 'U', *, "
      "NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1900-01-01 00:00:00' "
      "FROM ProductCategoryTaxMatrix WHERE ProductCategory = 'PARTS'");
  EXPECT_EQ(Copy(table, kIncremental), 0);
  // A single "M" record means that the line was updated in place, with no deletion and no second
  // row.
  EXPECT_THAT(Records(table), ElementsAre(StartsWith("M PARTS")));
}

TEST_F(BusinessData, ATaxLineThatIsInsertedAndThenRekeyedCanBeAppliedTwice) {
  const std::string table = "PRODUCTCATEGORYTAXMATRIX";
  ChangeErp(
      "INSERT INTO ProductCategoryTaxMatrix_audit "
      "(audit_time, audit_status, ProductCategory, ProductRelationType, ItemTo, old_ItemTo) "
      "VALUES (datetime(), 'I', 'NEW', 1, 'A', NULL), (datetime(), 'U', 'NEW', 1, 'B', 'A')");
  for (int round = 0; round < 2; ++round) {
    // Makes the next copy read the whole trail again. In the second round the table already holds
    // B when A is inserted and rekeyed to B, and still one row must remain, with the same two
    // records as before.
    Local().Run("UPDATE tstables SET lutm = NULL");
    ForgetOutput();
    EXPECT_EQ(Copy(table, kIncremental), 0) << DataLog(table);
    EXPECT_THAT(Local().Rows("SELECT PCAT, ITEMT FROM " + table), ElementsAre("NEW|B"));
    EXPECT_THAT(Records(table), ElementsAre("I NEW,1,,,,A,,,,", "M NEW,1,,,,B,,,,"));
  }
}

}  // namespace
}  // namespace datacopy::rig
