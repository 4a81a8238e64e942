/*
 * Tests the incremental copy, which reads the ERP's audit trail for a period, applies the changes
 * to the local table and writes them as records to an XML file. Most tests add rows to the trail,
 * run the copy and compare the file, the local rows and the last update time in tstables, which is
 * the start of the next period. Steps hooked in with Before() run just ahead of a named operation
 * and so prove the order of the steps. The rig's clock starts at 11:05:09 UTC, which is 13:05:09
 * local time, and moves on two minutes with a change to the ERP.
 */
#include <fstream>

#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

class AuditCopy : public JobTest {
 protected:
  // Status, code, description, rate and currency.
  void AddToTrail(const std::string& values) {
    // The values go into the statement as SQL, so a text brings its own quotes and an expression
    // such as 'a' || char(13, 10, 9) is evaluated.
    ChangeErp("INSERT INTO LaborRates_audit VALUES (NULL, datetime(), " + values + ")");
  }

  std::string OnlyFile() {
    // With no file or several, the text returned makes the caller's comparison fail, where an
    // index could run past the end.
    return MasterDataFiles().size() == 1 ? MasterData(MasterDataFiles()[0]) : "not one file";
  }
};

// The status comes from the local table, not from the trail. 'STD' is inserted in the trail but
// known here, so it becomes "M". 'A&B' is updated in the trail but unknown here, so it becomes
// "I", and at its second change "M". The 'X' row leaves no record, which makes 1 inserted, 2
// updated and 1 deleted.
TEST_F(AuditCopy, WritesOneRecordPerChangeWithTheStatusOfTheLocalTable) {
  Local().Run("INSERT INTO LABORRATES (COMP, CLRT) VALUES (200, 'STD')");
  AddToTrail("'I', 'STD', 'Known here', 1, 'EUR'");
  // The rate reads 2.68 in the record, as 267.5 goes to the even 268. The blank at the end of the
  // description is kept, and the NULL currency gives an empty element.
  AddToTrail("'U', 'A&B', '<New> \"here\" ', 2.675, NULL");
  AddToTrail("'X', 'STD', 'No change at all', 3, 'EUR'");
  // A description of blanks gives an empty element and a NULL rate gives 0. The carriage return
  // has to be written as a character reference, since an XML parser would turn a bare one into a
  // line feed.
  AddToTrail("'U', 'A&B', '  ', NULL, 'a' || char(13, 10, 9)");
  // In an attribute the tab needs a reference too, as a parser reads a bare one there as a blank.
  AddToTrail("'D', 'O''' || char(9), NULL, NULL, NULL");
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 0);
  // Five additions to the trail have moved the clock from 11:05:09 to 11:15:09 UTC. The file name
  // and TIME show it as local time, 13:15:09.
  EXPECT_EQ(
      MasterData("LABORRATES-2024-04-04 13-15-09.xml"),
      "<VOMasterData COMP=\"100\" TIME=\"20240404131509\"><LABORRATES>"
      "<CLRT CLRT=\"STD\" STATUS=\"M\"><DSCA>Known here</DSCA><WRNS>1</WRNS><CCUR>EUR</CCUR></CLRT>"
      "<CLRT CLRT=\"A&amp;B\" STATUS=\"I\"><DSCA>&lt;New&gt; \"here\" "
      "</DSCA><WRNS>2.68</WRNS><CCUR/></CLRT>"
      "<CLRT CLRT=\"A&amp;B\" STATUS=\"M\"><DSCA/><WRNS>0</WRNS><CCUR>a&#13;\n\t</CCUR></CLRT>"
      "<CLRT CLRT=\"O'&#09;\" STATUS=\"D\"/>"
      "</LABORRATES></VOMasterData>");
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("1 inserted, 2 updated, 1 deleted")));
  // The row was found by its code alone, although it belonged to company 200, and the update moved
  // it to company 100.
  EXPECT_EQ(Local().Single("SELECT COMP FROM LABORRATES WHERE CLRT = 'STD'"), "100");
}

TEST_F(AuditCopy, ThePeriodIsExactAcrossDaylightSaving) {
  // The period is kept in UTC from end to end. In local time the October period would start and
  // end at 02:30 and look empty, though it lasts an hour.
  for (const auto& [lutm, end] : std::vector<std::pair<std::string, std::string>>{
           {"2024-01-15 12:00:00", "2024-07-15 12:00:00"},  // Stored in winter, read in summer.
           {"2024-03-31 00:30:00",
            "2024-03-31 02:30:00"},  // As local time the end would not exist.
           {"2024-10-27 00:30:00", "2024-10-27 01:30:00"},  // Both are 02:30 local time.
       }) {
    Local().Run("UPDATE tstables SET lutm = '" + lutm + "'");
    now = Utc(end);
    EXPECT_EQ(Copy("LABORRATES", kIncremental), 0);
    EXPECT_THAT(Operations("erp: trail"),
                ElementsAre("erp: trail(" + lutm + ", " + end + ") clrt('', HighKey(3))"));
    EXPECT_EQ(Booked("LABORRATES", "lutm"), end);
  }
  // None of the three periods held a change, and a period without changes leaves no file.
  EXPECT_THAT(MasterDataFiles(), IsEmpty());
}

// The copy takes the end of its period, then waits for what the ERP is writing, and reads it with
// the rest of the period. A table tied to configurations reads up to where their copy ended.
TEST_F(AuditCopy, ReadsWhatTheErpWroteUpToThePeriodsEndWhileTheCopyWaitedForIt) {
  struct Case {
    std::string table;
    std::string change;
    std::string changed;
  };
  // The full copy brings in the rows that the changes below rewrite, so each change has to arrive
  // as an update.
  ASSERT_EQ(Copy(kWholeGroup, kFull), 0) << AllLogs();
  for (const auto& [table, change, changed] : {
           Case{"LABORRATES",
                "UPDATE LaborRates SET Description = 'Meanwhile' WHERE LaborRate = 'STD'; INSERT "
                "INTO LaborRates_audit SELECT NULL, '2024-04-04 11:10:00', 'U', * FROM LaborRates "
                "WHERE LaborRate = 'STD'",
                "SELECT DSCA FROM LABORRATES WHERE CLRT = 'STD'"},
           Case{"OBJECTS",
                "UPDATE Objects SET LocationDescription = 'Meanwhile' WHERE Object = 'LIFT-A'; "
                "INSERT INTO Objects_audit SELECT NULL, '2024-04-04 11:10:00', 'U', * FROM "
                "Objects WHERE Object = 'LIFT-A'",
                "SELECT LOCI FROM OBJECTS WHERE CROB = 'LIFT-A'"},
       }) {
    // The period ends at 11:10:00, and the clock stands at 11:40:00 once the wait is over. The
    // change carries 11:10:00, so the end itself belongs to the period. The time booked has to be
    // 11:10:00 as well: with 11:40:00, the next copy would pass over what was written in between.
    now = Utc("2024-04-04 11:10:00");
    Before("erp: wait for writes", [&, &written = change] {
      Erp().Run(written);
      now = Utc("2024-04-04 11:40:00");
    });
    EXPECT_EQ(Copy(table, kIncremental), 0) << AllLogs();
    EXPECT_EQ(Local().Single(changed), "Meanwhile") << table;
    EXPECT_EQ(Booked(table, "lutm"), "2024-04-04 11:10:00") << table;
    EXPECT_THAT(Operations("erp: wait for writes"), testing::SizeIs(1)) << table;
  }
}

TEST_F(AuditCopy, ATableThatWasNeverCopiedStartsIn1970) {
  // The quotes are part of the second value, so that NULL goes into the statement as the keyword.
  // Both values count as never copied.
  for (const std::string lutm : {"NULL", "'1899-12-30 00:00:00'"}) {
    Local().Run("UPDATE tstables SET lutm = " + lutm);
    EXPECT_EQ(Copy("LABORRATES", kIncremental), 0);
    EXPECT_THAT(Operations("erp: trail"), ElementsAre(StartsWith("erp: trail(1970-01-01 ")));
  }
}

TEST_F(AuditCopy, ALastUpdateTimeAheadOfTheClockFailsTheCopyAndStays) {
  // The clock shows 11:05:09 UTC. A table tied to configurations reads up to where they end, which
  // is now as well.
  for (const auto& [table, lutm, exitCode] : std::vector<std::tuple<std::string, std::string, int>>{
           {"LABORRATES", "2024-04-04 11:05:09", 0},
           {"LABORRATES", "2024-04-04 11:05:10", 1},
           {"CONFIGURATIONS", "2024-04-04 12:05:09", 1},
           {"CONFIGURATIONVERSIONS", "2024-04-04 12:05:09", 1},
       }) {
    ForgetOutput();
    // Clears the time of all tables first, so that the table of this case is the one with a time
    // ahead of the clock.
    Local().Run("UPDATE tstables SET lutm = NULL; UPDATE tstables SET lutm = '" + lutm +
                "' WHERE tablename = '" + table + "'");
    EXPECT_EQ(Copy(table, kIncremental), exitCode) << table << " " << lutm;
    EXPECT_EQ(Booked(table, "lutm"), lutm);
    if (exitCode != 0) {
      EXPECT_THAT(
          DataLog(table),
          HasSubstr("\"Period to copy\",\"The last update time of " + table + " in tstables, " +
                    lutm + " UTC, lies after this job's clock, 2024-04-04 11:05:09 UTC"));
      EXPECT_THAT(DataLog(table), HasSubstr("A full copy of " + table + " repairs this."));
      // The full copy books a new time from the clock, whatever stood there, and after it the
      // incremental copy works again.
      EXPECT_EQ(Copy(table, kFull), 0);
      EXPECT_EQ(Copy(table, kIncremental), 0) << table;
    }
  }
}

// The clock shows 13:07:09 local time after one change to the ERP. That name and the next second's
// are taken, so the file gets 13-07-11 and the two others keep their content.
TEST_F(AuditCopy, AFileNeverReplacesAnotherAndComesBeforeTheLastUpdateTime) {
  AddToTrail("'D', 'APP', NULL, NULL, NULL");
  std::ofstream(Path("web/100/LABORRATES-2024-04-04 13-07-09.xml")) << "<First/>";
  std::ofstream(Path("web/100/LABORRATES-2024-04-04 13-07-10.xml")) << "<Second/>";
  // At the moment the time is booked, the record is already in its file. In the reverse order, a
  // failure to write the file would lose the changes, as the next period would start after them.
  Before("UPDATE tstables SET lutm",
         [&] { EXPECT_THAT(Records("LABORRATES"), ElementsAre("D APP")); });
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 0);
  // Stops the test here if the count is wrong, because the lines below index the list.
  ASSERT_THAT(MasterDataFiles(), testing::SizeIs(3));
  EXPECT_EQ(MasterDataFiles()[2], "LABORRATES-2024-04-04 13-07-11.xml");
  EXPECT_EQ(MasterData(MasterDataFiles()[0]) + MasterData(MasterDataFiles()[1]),
            "<First/><Second/>");
}

TEST_F(AuditCopy, WithoutACompanyFolderNothingIsApplied) {
  AddToTrail("'I', 'NEW', 'New', 1, 'EUR'");
  std::filesystem::remove(Path("web/100"));
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 1);
  // The entries run from the step that failed outwards to the whole copy. The empty text at the
  // end is what follows the last line break.
  EXPECT_THAT(Split(DataLog("LABORRATES"), "\r\n"),
              ElementsAre(StartsWith("\"Date-Time :"),
                          StartsWith("\"Initialize XML Document\",\"The company folder " +
                                     Path("web/100").string()),
                          StartsWith("\"Zelk - Copy LaborRates\","),
                          StartsWith("\"Incremental copy of Labor rates\","), ""));
  Local().Run("UPDATE tsparameters SET webdirectory = NULL");
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 1);
  EXPECT_THAT(DataLog("LABORRATES"), HasSubstr("\"Read Zelk Properties\","));
  // The local table is still empty, no time is booked and the table is released, so the failed
  // runs can be repeated from the same start.
  EXPECT_THAT(Local().SortedRowsOf("LABORRATES"), IsEmpty());
  EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "NULL|0");
  // A full copy succeeds even with no web directory set.
  EXPECT_EQ(Copy("LABORRATES", kFull), 0);
}

TEST_F(AuditCopy, WhatXmlCannotHoldFailsTheCopy) {
  // A control character, broken UTF-8, an overlong form, a surrogate and a non-character.
  for (const std::string bytes : {"01", "C328", "C0AF", "EDA080", "EFBFBF"}) {
    ForgetOutput();
    // Leaves the bad record of this round as the only one in the trail, so that each text is
    // tested by itself.
    Erp().Run("DELETE FROM LaborRates_audit");
    // SQLite does not check the bytes of a blob that is cast to text, so the malformed text gets
    // as far as the copy.
    AddToTrail("'I', 'BAD', CAST(x'" + bytes + "' AS TEXT), 1, 'EUR'");
    EXPECT_EQ(Copy("LABORRATES", kIncremental), 1) << bytes;
    EXPECT_THAT(DataLog("LABORRATES"), HasSubstr("\"RecordNodetoXML\","));
    EXPECT_THAT(MasterDataFiles(), IsEmpty());
    EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "NULL|0");
  }
}

TEST_F(AuditCopy, TheRecordIsTheRowAsStoredInAnySchema) {
  // The columns stand in another order and in lower case, two of them are unknown to the ERP, and
  // the table has no rowid to find a row by.
  Local().Run(
      "DROP TABLE LABORRATES;"
      "CREATE TABLE LABORRATES (ccur, wrns, dsca, clrt PRIMARY KEY, comp, upd_flag, \"Group\" "
      "DEFAULT 'none',"
      "                         Since DATETIME DEFAULT '2020-02-03 04:05:06') WITHOUT ROWID");
  AddToTrail("'I', 'NEW', 'New', 1, 'EUR'");
  AddToTrail("'U', 'NEW', 'Newer', 1, 'EUR'");
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 0);
  // The elements follow the order of the table's columns, with names in upper case. The key is an
  // attribute instead, and COMP and UPD_FLAG do not appear among the elements. The defaults of the
  // two extra columns show that the record is taken from the stored row and not from the trail.
  EXPECT_THAT(OnlyFile(), HasSubstr("STATUS=\"M\"><CCUR>EUR</CCUR><WRNS>1</WRNS><DSCA>Newer</DSCA>"
                                    "<GROUP>none</GROUP><SINCE>02/03/20 04:05:06</SINCE></CLRT>"));
  // A name with a blank cannot be the name of an XML element, so the record cannot be written and
  // the copy fails.
  Local().Run("ALTER TABLE LABORRATES ADD \"no name\"");
  AddToTrail("'U', 'NEW', 'Newest', 1, 'EUR'");
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 1);
}

// Without a primary key the table can hold 'STD' three times. The first row gets the new values
// along with company 100, and the other two stay as they were.
TEST_F(AuditCopy, OfSeveralRowsOfAKeyTheFirstIsRewritten) {
  Local().Run(
      "DROP TABLE LABORRATES; CREATE TABLE LABORRATES (COMP, CLRT, DSCA, WRNS, CCUR, UPD_FLAG);"
      "INSERT INTO LABORRATES (COMP, CLRT, DSCA) VALUES (1, 'STD', NULL), (1, 'STD', 'b'), (2, "
      "'STD', NULL)");
  AddToTrail("'U', 'STD', 'New', 1, 'EUR'");
  EXPECT_EQ(Copy("LABORRATES", kIncremental), 0);
  EXPECT_THAT(Local().Rows("SELECT COMP, DSCA FROM LABORRATES"),
              ElementsAre("100|New", "1|b", "2|NULL"));
  EXPECT_THAT(OnlyFile(), HasSubstr("<DSCA>New</DSCA>"));
}

// The audit object may refuse a field that the trail was not asked for, and only an insert needs
// the department.
TEST_F(AuditCopy, AnEmployeeThatIsNotFoundAgainIsUpdatedWithoutItsDepartment) {
  CopyFullyAndChangeErp("SERVICEEMPLOYEES");
  // The trail still names the employees, but reading them again from the ERP finds nothing.
  Erp().Run(
      "DELETE FROM ServiceEmployees_audit WHERE audit_status = 'I'; DELETE FROM ServiceEmployees");
  // The fault would fail the copy if the department were asked for, so an exit code of 0 proves
  // that it is not. CWOC keeps the SOUTH it had.
  Before("erp: getDepartment", InjectFault);
  EXPECT_EQ(Copy("SERVICEEMPLOYEES", kIncremental), 0) << AllLogs();
  EXPECT_EQ(Local().Single("SELECT FRMN, CWOC FROM SERVICEEMPLOYEES WHERE EMNO = 'E002'"),
            "E001|SOUTH");
  EXPECT_THAT(Records("SERVICEEMPLOYEES"), ElementsAre("M E002", "M E009", "D E009"));
}

TEST_F(AuditCopy, ARelistWithoutAnObjectFailsOnlyWhereAListIsExpected) {
  CopyFullyAndChangeErp(kWholeGroup);
  // Makes the ERP's List call return no object at all, which is not the same as an empty list.
  Erp().Run("UPDATE erp_calls SET source = NULL WHERE call = 'List'");
  EXPECT_EQ(Copy(kWholeGroup, kIncremental), 1);
  // 11:05:09 is the time that the full copy booked. The tables found here are therefore those
  // whose incremental copy failed, as a successful one books the later end of its period.
  EXPECT_THAT(
      Local().Rows("SELECT tablename FROM tstables WHERE lutm = '2024-04-04 11:05:09'"),
      ElementsAre("SERVICEEMPLOYEES", "SERVICEITEMS", "SERVICECENTERS", "REFERENCEACTIVITIES",
                  "PRICEBOOKS", "SOLDTOBUSINESSPARTNERS", "EMPLOYEES"));
  EXPECT_THAT(DataLog("EMPLOYEES"), HasSubstr("gave no list"));
}

// The manager is ready before the period is read, and a changed row is selected, and counted,
// before the complete record is read again: here that re-list fails.
TEST_F(AuditCopy, TheManagerComesFirstAndTheRowComesBeforeItsRelist) {
  CopyFullyAndChangeErp(kWholeGroup);
  Local().Run("UPDATE tstables SET FilterFlag = 2 WHERE tablename = 'OBJECTS'");
  const std::string objectsTrail =
      std::string("erp: trail(2024-04-04 11:05:09, 2024-04-04 11:07:09) ccfg('', HighKey(8)) ") +
      "crob('', HighKey(50)) oseq(0, 9999)";
  struct Case {
    std::string table;
    std::string relist;
    Lines steps;
  };
  // The steps end with the re-list, since the fault strikes there. The SELECT for the changed row
  // stands before it, which proves that the row is looked up first.
  for (const auto& [table, relist, steps] : std::vector<Case>{
           {"TASKS",
            "erp: List",
            {"erp: create Q71vZelktsmdmTasks.TasksManager", "erp: addManager", "erp: Initialize",
             "SELECT * FROM tstables WHERE tablename = N'TASKS'",
             "erp: trail(2024-04-04 11:05:09, 2024-04-04 11:07:09) ctsk('', HighKey(8))",
             "SELECT * FROM TASKS WHERE CTSK = N'DRIVE'", "erp: List('DRIVE', 'DRIVE')"}},
           {"SOLDTOBUSINESSPARTNERS",
            "erp: List",
            {"erp: create Q71vZelktccomSoldToBusinessPartners.SoldToBusinessPartnersManager",
             "erp: addManager", "erp: Initialize",
             "SELECT * FROM tstables WHERE tablename = N'SOLDTOBUSINESSPARTNERS'",
             "erp: trail(2024-04-04 11:05:09, 2024-04-04 11:07:09) ofbp('', HighKey(9))",
             "SELECT * FROM SOLDTOBUSINESSPARTNERS WHERE OFBP = N'BP0005'",
             "erp: List('BP0005', 'BP0005')"}},
           {"CONFIGURATIONS",
            "erp: List",
            {"erp: create Q71vZelktscfgConfigurations.ConfigurationsManager", "erp: addManager",
             "erp: Initialize", "SELECT * FROM tstables WHERE tablename = N'CONFIGURATIONS'",
             "erp: trail(2024-04-04 11:05:09, 2024-04-04 11:07:09) ccfg('', HighKey(8))",
             "SELECT * FROM CONFIGURATIONS WHERE CCFG = N'CF0005'",
             "erp: List('CF0005', 'CF0005')(1, 0, 'N')"}},
           {"OBJECTS",
            "erp: ListTopObjects",
            {"erp: create Q71vZelktscfgConfigurationTopObjects.ConfigurationTopObjectsManager",
             "erp: addManager", "erp: Initialize",
             "SELECT * FROM tstables WHERE tablename = N'OBJECTS'",
             "SELECT * FROM tstables WHERE tablename = N'CONFIGURATIONS'", objectsTrail,
             "SELECT CWOC FROM CONFIGURATIONS WHERE COMP = N'100' AND CCFG = N'CF0002'",
             "SELECT * FROM OBJECTS WHERE CCFG = N'CF0002' AND CROB = N'DOOR-B' AND OSEQ = N'22'",
             "erp: ListTopObjects('CF0002', 'CF0002', 'DOOR-B', 'DOOR-B', 22, 22)(1, 0, 'N')"}},
       }) {
    Before(relist, InjectFault);
    EXPECT_EQ(Copy(table, kIncremental), 1) << table;
    Lines from;
    for (const auto& operation : Operations("")) {
      if (operation.starts_with("erp: create")) {
        // Starts anew with each manager created, so what remains at the end are the steps of the
        // last one.
        from.clear();
      }
      // Keeps the steps whose order matters and drops the rest, such as updates of tstables. "erp:
      // List" lets "erp: ListTopObjects" through too.
      if (std::ranges::any_of(Lines{"erp: create", "erp: addManager", "erp: Initialize",
                                    "erp: trail", "erp: List", "SELECT"},
                              [&](const auto& step) { return operation.starts_with(step); })) {
        from.push_back(operation);
      }
    }
    EXPECT_EQ(from, steps) << table;
  }
}

}  // namespace
}  // namespace datacopy::rig
