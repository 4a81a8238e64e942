// What the job does around a copier: events, the in-use flag, the data log and the group's loop.
#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

using TableRun = JobTest;

TEST_F(TableRun, ReportsStartAndCompletion) {
  CopyFullyAndChangeErp("LABORRATES");
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 0);
  // Start and end each give a message, a sync status and a table status. Sync status goes from 1
  // to 2, or to 3 on failure. Table status goes from 2 to 4, or to 16 on failure, and a skipped
  // table gets 8. The 7 is the status job number and the 10 the table id.
  EXPECT_THAT(instanceCalls,
              ElementsAre("writeToMessageBox\t13:07:09\tCopying Labor rates (ERP10).",
                          "UpdateSyncStatus\t10\t1", "UpdateStatusByTable\t7\t10\t2\t",
                          "writeToMessageBox\t13:07:09\tCopied Labor rates (ERP10): 1 inserted, 1 "
                          "updated, 1 deleted.",
                          "UpdateSyncStatus\t10\t2", "UpdateStatusByTable\t7\t10\t4\t"));
  EXPECT_EQ(ReadFile(Path("logs/LABORRATES_20240404.log")),
            "Date: 04/04/24  Time: 13:07:09\r\n"
            "\"Rows inserted: LABORRATES -  1\"\r\n"
            "\"Rows updated: LABORRATES -  1\"\r\n"
            "\"Rows deleted: LABORRATES -  1\"\r\n");
}

TEST_F(TableRun, ReportsAFailureAndLogsItsCause) {
  Local().Run("DROP TABLE LABORRATES");
  EXPECT_EQ(Copy("LABORRATES", kFull), 1);
  // The first three calls are those of the start, which are made before the failure is known.
  EXPECT_THAT(
      Lines(instanceCalls.begin() + 3, instanceCalls.end()),
      ElementsAre(
          "writeToMessageBox\t13:05:09\tThe copy of Labor rates (ERP10) failed.",
          "WriteToAlertBox\t13:05:09\tTable LABORRATES, error -1: The cause is in the data log " +
              Path("logs/LABORRATES_20240404.log.").string(),
          "UpdateSyncStatus\t10\t3", "UpdateStatusByTable\t7\t10\t16\t"));
  // The cause comes first and each later line is a wider view of it, from the database's own error
  // to the copy as a whole.
  EXPECT_EQ(DataLog("LABORRATES"),
            "\"Date-Time :04/04/24 : 13:05:09\"\r\n"
            "\"SQLite\",1,\"no such table: LABORRATES\"\r\n"
            "\"Embedded database\",\"no such table: LABORRATES\"\r\n"
            "\"Full copy of Labor rates\",\"Labor rates could not be copied from the ERP. The "
            "lines above give the cause.\"\r\n");
  EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "NULL|0");
  // The ERP is closed exactly once, also when the copy fails.
  EXPECT_THAT(Operations("erp: Close"), testing::SizeIs(1));
}

TEST_F(TableRun, TableStatusCanBeOffAndAStandaloneRunIsSilent) {
  auto fields = Fields("LABORRATES", kFull);
  // -1 turns off only the calls by table, which leaves four of the usual six.
  fields[6] = "-1";
  EXPECT_EQ(RunFields(fields), 0);
  EXPECT_THAT(instanceCalls,
              testing::AllOf(testing::SizeIs(4), Each(Not(StartsWith("UpdateStatusByTable")))));
  fields[6] = "0";
  // The added twelfth field makes the run standalone.
  fields.emplace_back();
  EXPECT_EQ(RunFields(fields), 0);
  EXPECT_THAT(instanceCalls, IsEmpty());
}

// Looking at the flag and setting it are two steps, so setting it must itself detect that another
// job was faster.
TEST_F(TableRun, LeavesAFlagThatAnotherJobHolds) {
  // Taken after this job has looked, and before it sets the flag itself.
  Before("UPDATE tstables SET in_use = 1", [&] { Local().Run("UPDATE tstables SET in_use = 1"); });
  EXPECT_EQ(Copy("LABORRATES", kFull), 3);
  EXPECT_THAT(instanceCalls,
              ElementsAre(StartsWith("writeToMessageBox\t13:05:09\tSkipped Labor rates (ERP10)"),
                          "UpdateStatusByTable\t7\t10\t8\t"));
  // This time the flag is already set when the job looks, and the outcome is the same.
  EXPECT_EQ(Copy("LABORRATES", kFull), 3);

  // If the flag cannot even be read, the table counts as failed and not as in use.
  Before("SELECT * FROM tstables", InjectFault);
  EXPECT_EQ(Copy("LABORRATES", kFull), 1);
  EXPECT_THAT(DataLog("LABORRATES"),
              HasSubstr("\"Data Copy In Progress\",\"The in-use flag of LABORRATES"));
  // The flag still stands after all three runs, because a job releases only a flag that it has set
  // itself.
  EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "NULL|1");
}

TEST_F(TableRun, ReleasesTheFlagWhenTheLogCannotBeWritten) {
  // This removes only an empty directory, so it has to happen before anything is logged.
  std::filesystem::remove(Path("logs"));
  EXPECT_EQ(Copy("LABORRATES", kFull), 2);
  EXPECT_THAT(messageBoxes, Contains(HasSubstr("logs/LABORRATES_20240404.log: No such file")));
  // The run ends with an error, but a flag left at 1 would make later jobs skip the table.
  EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "NULL|0");
}

TEST_F(TableRun, ATableWithoutABookkeepingRowGetsOneAndKeepsItsSpelling) {
  Local().Run("UPDATE tstables SET tablename = ' LaborRates' WHERE tableid = 10");
  // Looks at the new row while the copy is under way: it is added with the flag set and with
  // midnight of the day as its date, which the finished copy then replaces.
  Before("erp: List",
         [&] { EXPECT_EQ(Booked("LaborRates", "lutm, in_use, reqd"), "2024-04-04 00:00:00|1|1"); });
  EXPECT_EQ(Copy(" LaborRates", kFull), 0);
  EXPECT_EQ(Booked("LaborRates", "lutm, in_use"), "2024-04-04 11:05:09|0");
  EXPECT_THAT(DataLog("LaborRates"), HasSubstr("LaborRates -  3"));
}

TEST_F(TableRun, ANameWithoutACopierCopiesNothingAndStaysInTheLogDirectory) {
  // The name holds a path to the parent folder and an apostrophe, so it tests both the log's file
  // name and the quoting in SQL.
  Local().Run(
      "UPDATE tstables SET tablename = '../o''ut' WHERE tableid = 10; DELETE FROM tsparameters");
  EXPECT_EQ(Copy("../o'ut", kFull), 0);
  EXPECT_THAT(messageBoxes, ElementsAre(HasSubstr("no copier")));
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("0 inserted, 0 updated, 0 deleted")));
  // The run succeeds, but nothing was copied, so the table gets no date.
  EXPECT_EQ(Booked("../o'ut", "lutm, in_use"), "NULL|0");
  // The slash has become an underscore, which keeps the log inside its directory.
  EXPECT_THAT(DataLog(".._o'ut"), HasSubstr("no row"));
}

TEST_F(TableRun, AProductIdThatIsNullIsLoggedAndTheCopyGoesOn) {
  // Changed after the table list was read.
  Before("SELECT productid",
         [&] { Local().Run("UPDATE tstables SET productid = NULL WHERE tableid = 10"); });
  EXPECT_EQ(Copy("LABORRATES", kFull), 0);
  // The complaint and the result share one file, each under its own heading: "Date-Time" for
  // errors, "Date" for the counts.
  EXPECT_THAT(Split(DataLog("LABORRATES"), "\r\n"),
              ElementsAre(StartsWith("\"Date-Time :"),
                          "\"Read Zelk Properties\",\"The product id of table 10 is Null.\"",
                          StartsWith("Date: "), "\"Rows inserted: LABORRATES -  3\"", ""));
}

TEST_F(TableRun, AnUnusableErpFailsAtTheCompanyNumber) {
  auto fields = Fields("LABORRATES", kFull);
  // Field 5 is the path of the ERP store. The check after the run shows that a missing store is
  // not created.
  fields[5] = Path("missing.db");
  EXPECT_EQ(RunFields(fields), 1);
  EXPECT_FALSE(std::filesystem::exists(fields[5]));
  // The store's file is no part of the local database: its failure has no provider line.
  EXPECT_THAT(
      Split(DataLog("LABORRATES"), "\r\n"),
      ElementsAre(StartsWith("\"Date-Time :"),
                  "\"ERP store\",\"Cannot open " + fields[5] + ": unable to open database file\"",
                  StartsWith("\"Zelk - Get Company Number\","),
                  StartsWith("\"Full copy of Labor rates\","), ""));
  // This store opens, but its company number is too large, so the copy fails at the same step for
  // another reason.
  Erp().Run("UPDATE erp_settings SET value = '40000' WHERE name = 'companynumber'");
  EXPECT_EQ(Copy("LABORRATES", kFull), 1);
  const auto log = DataLog("LABORRATES");
  EXPECT_THAT(log, HasSubstr("Cannot open " + fields[5]));
  EXPECT_THAT(log, HasSubstr("40000 does not fit"));
  // The second run adds to the log of the first, so the step appears once for each.
  EXPECT_EQ(Occurrences(log, "\"Zelk - Get Company Number\""), 2U);
  EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "NULL|0");
}

TEST_F(TableRun, AGroupGoesOnAfterTablesThatFailOrAreInUse) {
  Local().Run("UPDATE tstables SET in_use = 1 WHERE tablename = 'UNITS'");
  // The other tables are copied, yet one table in use is enough for exit code 3.
  EXPECT_EQ(Copy(kWholeGroup, kFull), 3);
  // Clearing every date lets a NULL afterwards mark the tables that the second run did not copy.
  Local().Run("DROP TABLE LABORRATES; DROP TABLE TASKS; UPDATE tstables SET lutm = NULL");
  // UNITS is still in use, but a failed table outweighs that, so the code is 1 and not 3.
  EXPECT_EQ(Copy(kWholeGroup, kFull), 1);
  EXPECT_THAT(Local().Rows("SELECT tablename FROM tstables WHERE lutm IS NULL"),
              ElementsAre("LABORRATES", "TASKS", "UNITS"));
  // Two tables failed, but the error heading is written once.
  EXPECT_EQ(Occurrences(AllLogs(), "Date-Time :"), 1U);
}

TEST_F(TableRun, AGroupEndsAtARowWhoseTableIdIsNotInTheTableList) {
  // The last row of the group; without a label it is in no table list.
  Local().Run("INSERT INTO tstreenodes (tableid, groupid) VALUES (40000, 'ALL')");
  // Unlike a table that fails, an impossible table id ends the run with 2.
  EXPECT_EQ(Copy(kWholeGroup, kFull), 2);
  EXPECT_THAT(StartupLog(), HasSubstr("Error is - 9: Table id 40000 is not between 0 and 128."));
  EXPECT_EQ(Local().Single("SELECT count(*) FROM tstables WHERE lutm IS NULL"), "0");
  // Counts the calls that report a finished copy. The bad row comes last, so all 51 tables before
  // it are done.
  EXPECT_EQ(std::ranges::count_if(instanceCalls,
                                  [](const std::string& call) {
                                    return call.starts_with("UpdateStatusByTable\t7\t") &&
                                           call.ends_with("\t4\t");
                                  }),
            51);
}

TEST_F(TableRun, AGroupThatEndsEarlyStillSavesTheRecordsOfItsFinishedTables) {
  CopyFullyAndChangeErp(kWholeGroup);
  // Both the check of the log file and the writing to it must fail. The path is only the beginning
  // of the file's name, which goes on with the date.
  Before("file: check " + Path("logs/TASKS").string(), InjectFault);
  Before("file: append to " + Path("logs/TASKS").string(), InjectFault);
  EXPECT_EQ(Copy(kWholeGroup, kIncremental), 2);
  // LABORRATES was finished before the run broke off at TASKS, so its insert, update and delete
  // are on file.
  EXPECT_THAT(Records("LABORRATES"), ElementsAre("I NGT", "M STD", "D APP"));
}

TEST_F(TableRun, AGroupWhoseFileCannotBeSavedSaysSo) {
  CopyFullyAndChangeErp(kWholeGroup);
  // The tables themselves are copied; the fault strikes only when the finished file is put in its
  // place, and that alone makes the run end with 2.
  Before("file: publish", InjectFault);
  EXPECT_EQ(Copy(kWholeGroup, kIncremental), 2);
  EXPECT_THAT(StartupLog(), HasSubstr("Error is - 2050: "));
}

}  // namespace
}  // namespace datacopy::rig
