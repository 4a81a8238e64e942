/*
 * Runs the job with one thing wrong at a time in its fields or its databases, and checks how it
 * refuses or what it tolerates. FieldsWith() starts from a valid set of fields and changes one.
 * ExpectRefusal() runs the result and requires exit code 2, the error in both the start-up log and
 * a message box, no call to the instance and an untouched bookkeeping row. The tests of accepted
 * input call RunFields() or Copy() and look at the calls and statements of that run.
 */
#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

class Startup : public JobTest {
 protected:
  // The fields go by position: 0 is the connection string, 1 the database name, 2 the table id, 3
  // the sync method, 6 the status job number, 8 the platform and 10 the group.
  Lines FieldsWith(std::size_t index, const std::string& value, int platform = 1) {
    auto fields = Fields("LABORRATES", kFull, platform);
    fields.at(index) = value;
    return fields;
  }

  void ExpectRefusal(const Lines& fields, const std::string& error) {
    SCOPED_TRACE(Join(fields, "{}"));
    // The callers loop over cases, and output left by an earlier one could satisfy the checks of
    // the next.
    ForgetOutput();
    EXPECT_EQ(RunFields(fields), 2);
    EXPECT_THAT(StartupLog(), HasSubstr("\r\nError is - " + error));
    EXPECT_THAT(messageBoxes, Contains(StartsWith("Error is - " + error)));
    EXPECT_THAT(instanceCalls, IsEmpty());
    EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "NULL|0");
  }
};

TEST_F(Startup, RefusesABadField) {
  struct Case {
    std::size_t field;
    std::string value;
    std::string error;
  };
  // Text that is no number gets the field's own error, while a number too large for its type is an
  // overflow: 3000000000 for field 6, 40000 for fields 2 and 9. Table ids 129 and -1 fit the type
  // but lie outside 0 to 128. The group with apostrophes is taken as a plain name, which matches
  // no table.
  for (const auto& [field, value, error] : std::vector<Case>{
           {3, "3", "2021003: The sync method is \"3\""},
           {3, "1x", "2021003"},
           {3, "", "2021003"},
           {6, "abc", "2021004: The status job number is \"abc\""},
           {6, "3000000000", "6: Overflow"},
           {8, "0", "2021005: The database platform is \"0\""},
           {9, "40000", "6: Overflow"},
           {2, "40000", "6: Overflow"},
           {2, "129", "9: Table id 129"},
           {2, "-1", "9: Table id -1"},
           {10, "x' OR '1'='1", "100: The table list is empty"},
           {0, "Provider=SQLite", "14: Cannot open"},
       }) {
    ExpectRefusal(FieldsWith(field, value), error);
  }
}

// The run chooses the table's data log before the job opens its database.
TEST_F(Startup, ATableIdOutsideTheListEndsTheRunBeforeTheJobOpensItsDatabase) {
  ExpectRefusal(FieldsWith(2, "129"), "9: Table id 129 is not between 0 and 128.");
  // The one opening is the run's own, for the table list.
  EXPECT_THAT(Operations("database: open"), testing::SizeIs(1));
}

TEST_F(Startup, RefusesTooFewFields) {
  for (std::size_t count = 5; count <= 10; ++count) {
    auto fields = Fields("LABORRATES", kFull);
    fields.resize(count);
    // The error names the first missing position, counted from 0: with 9 fields it is field 9.
    // With 7 it is field 8 all the same, because the lack of field 7 is not reported.
    ExpectRefusal(fields, count < 7
                              ? "9999: "
                              : "9: Field " + std::to_string(std::max<std::size_t>(count, 8)));
  }
}

TEST_F(Startup, AnEmptyTableListShowsItsMessageAndWritesThreeLines) {
  Local().Run("DELETE FROM tstreenodes");
  EXPECT_EQ(Copy("LABORRATES", kFull), 2);
  EXPECT_EQ(messageBoxes.at(0), "tstables or tstreenodes table is empty .. Cannot Proceed");
  // The last line also ends with a line break, which gives the empty fifth part.
  EXPECT_THAT(Split(StartupLog(), "\r\n"),
              ElementsAre("Date: 04/04/24  Time: 13:05:09", "The data copy job reported an error.",
                          StartsWith("Error is - 100: "), "Nothing was copied.", ""));
}

TEST_F(Startup, ReadsTheTableIdLeniently) {
  // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Blanks are skipped even
  // between digits, reading stops at the first letter, and text without a number counts as 0.
  for (const auto& [text, id] : std::map<std::string, std::string>{
           {" 12.5", "12"}, {"13.5", "14"}, {"1 0", "10"}, {"11th", "11"}, {"abc", "0"}}) {
    EXPECT_EQ(RunFields(FieldsWith(2, text)), 0) << text;
    EXPECT_THAT(instanceCalls, Contains("UpdateSyncStatus\t" + id + "\t2")) << text;
  }
}

TEST_F(Startup, ABlankGroupLoadsEveryGroupAndAnApostropheIsPartOfTheName) {
  Local().Run("UPDATE tstreenodes SET groupid = 'O''B' WHERE tableid = 10");
  EXPECT_EQ(RunFields(FieldsWith(10, " ")), 0);
  EXPECT_THAT(DataLog("LABORRATES"), HasSubstr("LABORRATES -  3"));
  auto fields = FieldsWith(10, "O'B");
  // With 128 the job works through the group instead of one table. LABORRATES is the only member
  // of O'B, so a single table is copied.
  fields[2] = "128";
  EXPECT_EQ(RunFields(fields), 0);
  EXPECT_THAT(Operations("UPDATE STATISTICS"), ElementsAre("UPDATE STATISTICS LABORRATES"));
}

TEST_F(Startup, TheDatabaseNameSetsUpBothConnections) {
  // On platform 2 the name becomes part of a statement, so it must be one plain or quoted
  // identifier. Two quoted parts, an empty pair of quotes and a leading digit are all refused.
  for (const char* name : {"a b", "a;DROP TABLE tstables", "a--", R"("a" "b")", "\"\"", "1a"}) {
    ExpectRefusal(FieldsWith(1, name, 2), "5: The database name is not one identifier");
  }
  for (const std::string name : {"svc$1", "\"My schema\""}) {
    EXPECT_EQ(RunFields(FieldsWith(1, " " + name, 2)), 0);
    // One statement for each of the two connections, with the leading blank of the name dropped.
    EXPECT_EQ(Operations("Alter"), Lines(2, "Alter session set current_schema= " + name));
  }
  // Platform 1 selects the database by a call and not in a statement, so a name with a blank is
  // accepted.
  EXPECT_EQ(RunFields(FieldsWith(1, "a b")), 0);
  EXPECT_EQ(Operations("SET "), Lines(2, "SET DATEFORMAT YMD"));
  EXPECT_EQ(Operations("database: use"), Lines(2, "database: use a b"));
}

TEST_F(Startup, AMissingDatabaseIsNotCreatedAndItsPasswordNotShown) {
  const auto missing = Path("missing.db").string();
  // Keywords count in any case and with blanks around the equals sign.
  ExpectRefusal(FieldsWith(0, "data source = " + missing + ";Password=s3cret;PROVIDER=sqlite"),
                "14: Cannot open " + missing);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_THAT(StartupLog() + Join(messageBoxes, ""), Not(HasSubstr("s3cret")));
  // The table id is read after the table list, so that its overflow hides no connection error.
  auto fields = FieldsWith(0, "Provider=SQLite;Data Source=" + missing);
  fields[2] = "40000";
  ExpectRefusal(fields, "14: Cannot open " + missing);
}

TEST_F(Startup, NeedsAnInstanceUnlessStandalone) {
  hasInstance = false;
  auto fields = Fields("LABORRATES", kFull);
  ExpectRefusal(fields, "100: The instance handler");
  // Only a twelfth field makes the run standalone; with 13 the instance is required again.
  fields.resize(13);
  ExpectRefusal(fields, "100: The instance handler");
  fields.resize(12);
  EXPECT_EQ(RunFields(fields), 0);
}

TEST_F(Startup, ManagersJoinTheSessionOnlyAboveAdapterVersion23) {
  // The versions are pasted into the SQL, so the texts bring their own quotes. 2.3 itself is not
  // enough, and NULL also leaves a note in the start-up log, yet the copy succeeds in all three
  // cases.
  for (const auto& [version, registered] :
       std::vector<std::pair<std::string, std::size_t>>{{"'2.4'", 1}, {"'2.3'", 0}, {"NULL", 0}}) {
    Erp().Run("UPDATE erp_settings SET value = " + version + " WHERE name = 'adapterversion'");
    EXPECT_EQ(Copy("LABORRATES", kFull), 0);
    EXPECT_EQ(Operations("erp: addManager").size(), registered) << version;
    EXPECT_EQ(Occurrences(StartupLog(), "No ERP session"), version == "NULL" ? 1U : 0U);
  }
}

}  // namespace
}  // namespace datacopy::rig
