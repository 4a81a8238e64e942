/*
 * Tests how configurations, their contracts and the tables tied to them are copied from an ERP
 * into a local database. A test arranges ERP rows, flags or injected faults, runs Copy for one
 * table or the whole group, and checks the exit code against the local rows, the booked times, the
 * logs and the recorded ERP calls. Full copies are read page by page; incremental ones read a
 * trail of changes over a period that starts at a table's last update time, lutm. The tied tables
 * depend on the configurations through two columns of tstables: in_use, which bars a second job,
 * and lutm, which sets how far they may read. Incremental tests therefore begin from a full copy
 * or known trail rows, then change the ERP and copy again.
 */
#include <regex>

#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

// Holds the queries that several tests share. They read the local database, so they show what a
// copy has stored and not what the ERP holds.
class InstalledBase : public JobTest {
 protected:
  // Must run before the copy it is to affect. In these tests 2 selects the top objects and 0
  // copies no objects at all.
  void ChooseObjects(int filterFlag) {
    Local().Run("UPDATE tstables SET FilterFlag = " + std::to_string(filterFlag) +
                " WHERE tablename = 'OBJECTS'");
  }

  // Gives each row as code|sequence, sorted, so that expectations do not depend on the order of
  // copying. A NULL code shows as an empty text, as in "|12".
  Lines Objects() { return Local().Rows("SELECT CROB, OSEQ FROM OBJECTS ORDER BY 1, 2"); }
  std::string ContractOfCf2() {
    return Local().Single("SELECT CSCO FROM CONFIGURATIONS WHERE CCFG = 'CF0002'");
  }
};

// 1600 rows make pages of 750, 750 and 100. Each call passes the last key of the page before,
// C0750 and then C1500, together with the number of the page counted from 0.
TEST_F(InstalledBase, ConfigurationsComeInPagesOf750) {
  Erp().Run(
      "DELETE FROM Configurations; INSERT INTO Configurations (Configuration) SELECT "
      "printf('C%04d', i) FROM " +
      Numbers(1600));
  EXPECT_EQ(Copy("CONFIGURATIONS", kFull), 0);
  EXPECT_THAT(Operations("erp: List"),
              ElementsAre("erp: ListAllConfigurations('')(750L, 0L, 'N')",
                          "erp: ListAllConfigurations('C0750')(750L, 1L, 'N')",
                          "erp: ListAllConfigurations('C1500')(750L, 2L, 'N')"));
  EXPECT_EQ(Local().Single("SELECT count(*) FROM CONFIGURATIONS"), "1600");
}

TEST_F(InstalledBase, AnEmptyPageRepeatsTheLastKeyButCannotBeTheFirst) {
  int pagesUntilEmpty = 1;
  probe.pageSize = 1;
  // The hook holds the counter by reference, so setting pagesUntilEmpty again arms it for the next
  // copy. It empties one page only, because the counter then goes below zero and no longer equals
  // it.
  probe.alterPage = [&](auto& page) {
    if (--pagesUntilEmpty == 0) {
      page->recordSet.clear();
    }
  };
  EXPECT_EQ(Copy("CONFIGURATIONS", kFull), 1);
  EXPECT_THAT(DataLog("CONFIGURATIONS"), HasSubstr("ListAllConfigurations gave an empty page"));
  // Now page 1 arrives with CF0001 and page 2 is emptied. The copy asks again after CF0001, which
  // makes two calls with that key, and still ends with all 4 rows.
  pagesUntilEmpty = 2;
  EXPECT_EQ(Copy("CONFIGURATIONS", kFull), 0);
  EXPECT_THAT(Operations("erp: ListAllConfigurations('CF0001')"), testing::SizeIs(2));
  EXPECT_EQ(Local().Single("SELECT count(*) FROM CONFIGURATIONS"), "4");
}

TEST_F(InstalledBase, APageCanEndOnAnObjectWithoutACode) {
  // With one row to a page, each object is the last of its page, so the paging has to go on from
  // the two rows whose code is NULL.
  probe.pageSize = 1;
  Erp().Run("UPDATE Objects SET Object = NULL WHERE Object = 'DOOR-A'");
  EXPECT_EQ(Copy("OBJECTS", kFull), 0);
  EXPECT_THAT(Objects(), ElementsAre("|12", "|13", "HOIST|21", "LIFT-A|11"));
}

TEST_F(InstalledBase, ALaterPageThatIsNoObjectFailsAndKeepsTheEarlierPages) {
  probe.pageSize = 2;
  // Only the last page is marked complete, so with two rows to a page the first page is stored
  // before the second becomes null. The last update time stays NULL, as the copy did not finish.
  probe.alterPage = [](auto& page) {
    if (page->setComplete == "Y") {
      page.reset();
    }
  };
  EXPECT_EQ(Copy("OBJECTS", kFull), 1);
  EXPECT_THAT(DataLog("OBJECTS"), HasSubstr("ListAllObjects gave no object"));
  EXPECT_THAT(Objects(), ElementsAre("DOOR-A|12", "DOOR-A|13"));
  EXPECT_EQ(Booked("OBJECTS", "lutm"), "NULL");
}

TEST_F(InstalledBase, ATableIsEmptiedOnlyAfterTheErpHasAnswered) {
  ASSERT_EQ(Copy(kWholeGroup, kFull), 0);
  // From here the ERP answers without rows. A successful full copy must then leave the table
  // empty, while one that fails at the List call must leave the old rows in place.
  Erp().Run("UPDATE erp_calls SET source = NULL");
  for (const char* table : {"OBJECTS", "OBJECTRELATIONS"}) {
    Before("erp: List", InjectFault);
    EXPECT_EQ(Copy(table, kFull), 1);
    EXPECT_THAT(Local().SortedRowsOf(table), Not(IsEmpty())) << table;
    EXPECT_EQ(Copy(table, kFull), 0);
    EXPECT_THAT(Local().SortedRowsOf(table), IsEmpty()) << table;
  }
}

TEST_F(InstalledBase, TopObjectsReplaceAllObjectsAndDropOtherChanges) {
  // Fills the table with all objects first, so that the later full copy of the top objects has
  // rows to replace.
  ASSERT_EQ(Copy(kWholeGroup, kFull), 0);
  ChooseObjects(2);
  probe.pageSize = 1;
  CopyFullyAndChangeErp("OBJECTS");
  EXPECT_THAT(
      Operations("erp: List"),
      ElementsAre(
          "erp: ListTopObjects('', HighKey(9), '', HighKey(50), 0, 999)(750L, 0L, 'N')",
          "erp: ListTopObjects('CF0001', 'CF0001', 'LIFT-A', 'LIFT-A', 11L, 11L)(750L, 1L, 'N')"));
  EXPECT_EQ(Copy("OBJECTS", kIncremental), 0);
  EXPECT_THAT(Objects(), ElementsAre("HOIST|21", "LIFT-A|11"));
  EXPECT_THAT(Records("OBJECTS"),
              ElementsAre("M CF0001,LIFT-A,11@NORTH", "D CF0001,DOOR-A,13@NORTH"));
  // The new object DOOR-B is not among the top objects, so nothing is inserted. The deletion of
  // DOOR-A,13 is still recorded and counted.
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("0 inserted, 1 updated, 1 deleted")));
}

TEST_F(InstalledBase, AnyOtherFilterFlagCopiesOnlyTheConfigurations) {
  ChooseObjects(0);
  CopyFullyAndChangeErp(kWholeGroup);
  EXPECT_EQ(Copy("OBJECTS", kIncremental), 0);
  EXPECT_THAT(Objects(), IsEmpty());
  EXPECT_EQ(Booked("OBJECTS", "lutm"), "NULL");
  EXPECT_EQ(ContractOfCf2(), "SC05");
  // These counts come from the configurations and their contracts, which are copied although
  // OBJECTS itself takes no rows and books no time.
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("1 inserted, 4 updated, 1 deleted")));
}

// The sample changes the contract of CF0002 to SC05, and adds a version and an object.
TEST_F(InstalledBase, WhileAnotherJobHoldsTheConfigurationsNoTableTiedToThemIsCopied) {
  CopyFullyAndChangeErp(kWholeGroup);
  const auto installedBase = [&] {
    return Local().Rows(
        "SELECT tablename, lutm, in_use FROM tstables WHERE tableid BETWEEN 60 AND "
        "65 ORDER BY tableid");
  };
  // Stands in for another job that has claimed the configurations.
  Local().Run("UPDATE tstables SET in_use = 1 WHERE tablename = 'CONFIGURATIONS'");
  const auto before = installedBase();
  EXPECT_EQ(Copy(kWholeGroup, kIncremental), 3);
  EXPECT_EQ(installedBase(), before);
  EXPECT_EQ(ContractOfCf2(), "SC02");
  EXPECT_THAT(Objects(), Not(Contains("DOOR-B|22")));
  EXPECT_THAT(Records("CONFIGURATIONS"), IsEmpty());
  EXPECT_THAT(Records("LABORRATES"), Not(IsEmpty()));
  // The six are the configurations and the five tables tied to them, tableid 60 to 65. LABORRATES
  // is not tied and is copied as usual.
  EXPECT_EQ(
      std::ranges::count_if(instanceCalls,
                            [](const auto& call) { return call.find("\tSkipped ") != call.npos; }),
      6);
  EXPECT_THAT(DataLog("OBJECTS"),
              HasSubstr("\"Data Copy In Progress\",\"OBJECTS was not copied: it needs "
                        "CONFIGURATIONS, which another job is copying. If none is running, set the "
                        "in_use of CONFIGURATIONS to 0 in tstables.\""));

  // Since no last update time moved while the flag was set, the skipped changes still lie within
  // the next period and are picked up once it is cleared.
  Local().Run("UPDATE tstables SET in_use = 0 WHERE tablename = 'CONFIGURATIONS'");
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(Copy(kWholeGroup, kIncremental), 0) << AllLogs();
  }
  EXPECT_EQ(ContractOfCf2(), "SC05");
  EXPECT_THAT(Records("CONFIGURATIONS"), Contains("M CF0002@SOUTH"));
  EXPECT_THAT(Objects(), Contains("DOOR-B|22"));
}

TEST_F(InstalledBase, ATiedTableCopiedAloneCopiesTheConfigurationsAndTheirContractsFirst) {
  CopyFullyAndChangeErp(kWholeGroup);
  EXPECT_EQ(Copy("CONFIGURATIONVERSIONS", kIncremental), 0);
  EXPECT_EQ(ContractOfCf2(), "SC05");
  EXPECT_EQ(Booked("CONFIGURATIONS", "lutm, in_use"), "2024-04-04 11:07:09|0");
  EXPECT_EQ(Booked("CONFIGURATIONVERSIONS", "lutm, in_use"), "2024-04-04 11:07:09|0");
  // The configurations give two files, one for their own changes and one for their contracts, and
  // both precede the file of the tied table.
  EXPECT_THAT(MasterDataFiles(),
              ElementsAre(StartsWith("CONFIGURATIONS-"), StartsWith("CONFIGURATIONS-"),
                          StartsWith("CONFIGURATIONVERSIONS-")));
  EXPECT_THAT(Records("CONFIGURATIONS"), Contains("M CF0002@SOUTH"));
  EXPECT_THAT(Records("CONFIGURATIONVERSIONS"), Contains("D CF0004,1@"));
  EXPECT_THAT(DataLog("CONFIGURATIONVERSIONS"),
              testing::ContainsRegex("CONFIGURATIONS -  1.*CONFIGURATIONS -  1.*"
                                     "\"getObjServiceCenter\".*CONFIGURATIONVERSIONS -  1"));
  // The copy of the versions has already booked the time of the configurations, so copying these
  // again finds nothing new and writes no file.
  ForgetOutput();
  EXPECT_EQ(Copy("CONFIGURATIONS", kIncremental), 0);
  EXPECT_THAT(MasterDataFiles(), IsEmpty());
}

TEST_F(InstalledBase, AConfigurationWithoutACenterInTheTrailIsFiledUnderItsListedOne) {
  // The trail row names no service center, so the copy has to take SOUTH from the listed
  // configuration to file the record.
  ChangeErp(
      "INSERT INTO Configurations_audit (audit_time, audit_status, Configuration) VALUES "
      "(datetime(), 'U', 'CF0002')");
  EXPECT_EQ(Copy("CONFIGURATIONS", kIncremental), 0);
  EXPECT_THAT(MasterData(MasterDataFiles().at(0)),
              HasSubstr("<CONFIGURATIONS SERVICECENTER=\"\"></CONFIGURATIONS>"
                        "<CONFIGURATIONS SERVICECENTER=\"SOUTH\"><CCFG CCFG=\"CF0002\""));
}

TEST_F(InstalledBase, ContractsAddToTheCountsAndGetAFileOfTheirOwn) {
  CopyFullyAndChangeErp("CONFIGURATIONS");
  ChangeErp(
      "INSERT INTO ConfigurationContracts_audit (audit_time, audit_status, Configuration, "
      "Description) "
      "VALUES (datetime(), 'U', 'CF0002', 'Renamed'), (datetime(), 'I', 'NO ROW', 'Passed over')");
  // The trail row of CF0002 holds only a description, so its contract SC05 and expiry date must
  // survive. The row for NO ROW matches no configuration and must neither insert one nor add to
  // the counts.
  EXPECT_EQ(Copy("CONFIGURATIONS", kIncremental), 0);
  EXPECT_EQ(Local().Single(
                "SELECT CSCO, CDSC, EXDT FROM CONFIGURATIONS WHERE CCFG IN ('CF0002', 'NO ROW')"),
            "SC05|Renamed|2027-03-31 00:00:00");
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("1 inserted, 5 updated, 1 deleted")));
  EXPECT_THAT(MasterDataFiles(), ElementsAre("CONFIGURATIONS-2024-04-04 13-09-09.xml",
                                             "CONFIGURATIONS-2024-04-04 13-09-10.xml"));
}

// Each read of the trail takes ten seconds.
TEST_F(InstalledBase, EachCopyOfTheConfigurationsGoesOnFromTheLastAndTheirTiedTableEndsWithIt) {
  CopyFullyAndChangeErp(kWholeGroup);
  // Leaves only the configurations and their tied tables in the group, since a trail read for
  // another table would also move the clock.
  Local().Run("DELETE FROM tstreenodes WHERE tableid NOT BETWEEN 60 AND 65");
  Before("erp: trail", [&] { now = now + std::chrono::seconds(10); });
  EXPECT_EQ(Copy(kWholeGroup, kIncremental), 0);
  Lines periods;
  const std::regex minutesAndSeconds(R"(:(\d\d:\d\d), \S+ \d\d:(\d\d:\d\d)\))");
  for (const auto& trail : Operations("erp: trail")) {
    std::smatch period;
    std::regex_search(trail, period, minutesAndSeconds);
    periods.push_back(period.str(1) + "-" + period.str(2));
  }
  // Two reads for the configurations take 20 seconds, so their next period ends at 07:29. Those
  // two reads and one for the versions take 30 more, which gives 07:59, and so on. A tied table
  // starts from its own last time, 05:09, and ends where the configurations just ended.
  EXPECT_THAT(periods, ElementsAre("05:09-07:09", "05:09-07:09",                   // configurations
                                   "07:09-07:29", "07:09-07:29", "05:09-07:29",    // versions
                                   "07:29-07:59", "07:29-07:59", "05:09-07:59",    // objects
                                   "07:59-08:29", "07:59-08:29", "05:09-08:29",    // top objects
                                   "08:29-08:59", "08:29-08:59", "05:09-08:59",    // relations
                                   "08:59-09:29", "08:59-09:29", "05:09-09:29"));  // tax rates
  // The configurations end at the time of their last copy, 11:09:29, while a tied table keeps the
  // end of its own period.
  EXPECT_THAT(Local().Rows("SELECT lutm FROM tstables WHERE tableid BETWEEN 60 AND 65 ORDER BY "
                           "tableid"),
              ElementsAre("2024-04-04 11:09:29", "2024-04-04 11:07:29", "2024-04-04 11:07:59",
                          "2024-04-04 11:08:29", "2024-04-04 11:08:59", "2024-04-04 11:09:29"));
}

TEST_F(InstalledBase, ATiedTableReadsUpToTheLastUpdateTimeOfTheConfigurationsAsStored) {
  CopyFullyAndChangeErp(kWholeGroup);
  // The job copies the configurations up to 11:07:09. Another job copies them up to 11:07:19 as
  // soon as they are free.
  Local().Run(
      "CREATE TRIGGER other_job AFTER UPDATE OF in_use ON tstables "
      "WHEN NEW.tablename = 'CONFIGURATIONS' AND NEW.in_use = 0 BEGIN "
      "UPDATE tstables SET lutm = '2024-04-04 11:07:19' WHERE tablename = 'CONFIGURATIONS'; END");
  Before("erp: trail", [&] { now = now + std::chrono::seconds(10); });
  EXPECT_EQ(Copy("OBJECTS", kIncremental), 0) << AllLogs();
  // The three possible ends differ: this job copied the configurations up to 11:07:09, tstables
  // then holds 11:07:19, and the clock has moved on by 20 seconds. Only the stored time may bound
  // the read of the objects.
  EXPECT_THAT(Operations("erp: trail"),
              ElementsAre(HasSubstr("(2024-04-04 11:05:09, 2024-04-04 11:07:09) ccfg"),
                          HasSubstr("(2024-04-04 11:05:09, 2024-04-04 11:07:09) ccfg"),
                          HasSubstr("(2024-04-04 11:05:09, 2024-04-04 11:07:19) ccfg")));
  EXPECT_THAT(Objects(), Contains("DOOR-B|22"));
  EXPECT_EQ(Booked("OBJECTS", "lutm"), "2024-04-04 11:07:19");
}

TEST_F(InstalledBase, WithoutALastUpdateTimeOfTheConfigurationsATiedTableSaysWhyItReadsNothing) {
  CopyFullyAndChangeErp(kWholeGroup);
  // Removes the row as soon as the configurations are released, after they were copied but before
  // OBJECTS looks up their time.
  Local().Run(
      "CREATE TRIGGER removed AFTER UPDATE OF in_use ON tstables "
      "WHEN NEW.tablename = 'CONFIGURATIONS' AND NEW.in_use = 0 BEGIN "
      "DELETE FROM tstables WHERE tablename = 'CONFIGURATIONS'; END");
  EXPECT_EQ(Copy("OBJECTS", kIncremental), 0) << AllLogs();
  EXPECT_THAT(DataLog("OBJECTS"),
              HasSubstr("\"GetLUTMForConfigurations\",\"The row of CONFIGURATIONS in tstables "
                        "holds no last update time, so OBJECTS was copied up to 1 January 1970 "
                        "only: none of its changes were read."));
  EXPECT_THAT(Objects(), Not(Contains("DOOR-B|22")));
  // The period ended in 1970, yet the booked time must not move back to it, or the next copy would
  // start from there.
  EXPECT_EQ(Booked("OBJECTS", "lutm"), "2024-04-04 11:05:09");
}

TEST_F(InstalledBase, FailedContractsStopTheTiedTablesAndAreReadAgain) {
  CopyFullyAndChangeErp(kWholeGroup);
  Before("erp: create q71vzelktscfgConfigurationContracts", InjectFault);
  EXPECT_EQ(Copy(kWholeGroup, kIncremental), 1);
  // DISTINCT folds the six rows into one only if all of them kept the old time and have their flag
  // cleared.
  EXPECT_EQ(Local().Single("SELECT DISTINCT lutm || '|' || in_use FROM tstables WHERE tableid "
                           "BETWEEN 60 AND 65"),
            "2024-04-04 11:05:09|0");
  EXPECT_THAT(Objects(), Not(Contains("DOOR-B|22")));
  // Copying OBJECTS alone is enough to recover: it copies the configurations first, and their
  // unmoved time makes the contracts be read again.
  EXPECT_EQ(Copy("OBJECTS", kIncremental), 0);
  EXPECT_EQ(ContractOfCf2(), "SC05");
  EXPECT_THAT(Objects(), Contains("DOOR-B|22"));
}

}  // namespace
}  // namespace datacopy::rig
