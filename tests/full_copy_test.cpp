/*
 * Runs full copies against prepared local and ERP data and compares the rows, the booked times,
 * the logs and the recorded operations with what is expected. A test changes the ERP data through
 * SQL, and hooks set with Before change data or the clock while a copy is under way. Effects last
 * from one copy to the next within a test, so a loop over cases either puts its table back or
 * takes a different table each time.
 */
#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

class FullCopy : public JobTest {
 protected:
  // Each row stands for one fate in a full copy. OLD belongs to company 100 and is no longer in
  // the ERP, so it goes. STD belongs to company 200 but has a key that the ERP lists, so it is
  // replaced. OWN belongs to company 200 alone and stays. MRK also belongs to company 200, but its
  // UPD_FLAG is already 1, so it is swept.
  FullCopy() {
    Local().Run(
        "INSERT INTO LABORRATES (COMP, CLRT, UPD_FLAG) "
        "VALUES (100, 'OLD', 0), (200, 'STD', 0), (200, 'OWN', 0), (200, 'MRK', 1)");
  }

  Lines Rates() { return Local().Rows("SELECT CLRT, COMP, UPD_FLAG FROM LABORRATES ORDER BY 1"); }
};

TEST_F(FullCopy, ReplacesTheCompanysRowsAndThoseOfTheSameKey) {
  EXPECT_EQ(Copy("LABORRATES", kFull), 0);
  EXPECT_THAT(Rates(), ElementsAre("APP|100|0", "OWN|200|0", "SEN|100|0", "STD|100|0"));
  EXPECT_THAT(Operations("erp: List"), ElementsAre("erp: List('', HighKey(4))"));
  // One prepared statement serves all three records that are written.
  EXPECT_THAT(Operations("database: prepare"), testing::SizeIs(1));
}

TEST_F(FullCopy, AnEmptyListSweepsButNoListTouchesNothing) {
  const auto before = Rates();
  // Without a source the call returns no list, which is not an error: the copy returns 0, but
  // sweeps no row, books no time and writes no data log.
  Erp().Run("UPDATE erp_calls SET source = NULL WHERE source = 'LaborRates'");
  EXPECT_EQ(Copy("LABORRATES", kFull), 0);
  EXPECT_EQ(Rates(), before);
  EXPECT_EQ(Booked("LABORRATES", "lutm"), "NULL");
  EXPECT_FALSE(std::filesystem::exists(Path("logs/LABORRATES_20240404.log")));
  EXPECT_THAT(Operations("erp: Close"), testing::SizeIs(1));

  Erp().Run(
      "UPDATE erp_calls SET source = 'LaborRates' WHERE source IS NULL; DELETE FROM LaborRates");
  EXPECT_EQ(Copy("LABORRATES", kFull), 0);
  // The list now exists but is empty, so the sweep runs. It removes OLD of company 100 and MRK
  // with its flag of 1, and leaves the two unmarked rows of company 200.
  EXPECT_THAT(Rates(), ElementsAre("OWN|200|0", "STD|200|0"));
  // This entry is the whole log, so the earlier copy without a list added nothing to it.
  EXPECT_EQ(DataLog("LABORRATES"),
            "Date: 04/04/24  Time: 13:05:09\r\n\"Rows inserted: LABORRATES -  0\"\r\n");
}

// Then it waits for what the ERP is writing, and reads that with the rest.
TEST_F(FullCopy, TakesItsTimeBeforeTheListCall) {
  struct Case {
    std::string table;
    std::string call;
    std::string change;
    std::string changed;
  };
  for (const auto& [table, call, change, changed] : {
           Case{"LABORRATES", "erp: List",
                "UPDATE LaborRates SET Description = 'Meanwhile' WHERE LaborRate = 'STD'",
                "SELECT DSCA FROM LABORRATES WHERE CLRT = 'STD'"},
           Case{"CONFIGURATIONS", "erp: List",
                "UPDATE Configurations SET ConfigurationDescription = 'Meanwhile' WHERE "
                "Configuration = 'CF0001'",
                "SELECT DSCA FROM CONFIGURATIONS WHERE CCFG = 'CF0001'"},
           Case{"ERPPARAMETERS", "erp: Show", "UPDATE CompanyParameters SET Currency = 'Meanwhile'",
                "SELECT CCUR FROM ERPPARAMETERS"},
       }) {
    now = Utc("2024-04-04 11:00:00");
    // The clock reads 11:00 at the start, 11:15 after the wait and 11:30 at the call. Only a time
    // taken before the wait can be booked as 11:00. The init-capture gives the lambda a plain
    // reference, because not every compiler lets it capture a structured binding directly.
    Before("erp: wait for writes", [&, &written = change] {
      Erp().Run(written);
      now = Utc("2024-04-04 11:15:00");
    });
    Before(call, [&] { now = Utc("2024-04-04 11:30:00"); });
    EXPECT_EQ(Copy(table, kFull), 0);
    EXPECT_EQ(Booked(table, "lutm"), "2024-04-04 11:00:00") << table;
    // The change was made during the wait, so finding it here shows that the ERP was read
    // afterwards.
    EXPECT_EQ(Local().Single(changed), "Meanwhile") << table;
    EXPECT_THAT(Operations("erp: wait for writes"), testing::SizeIs(1)) << table;
  }
}

TEST_F(FullCopy, ARecordThatFailsCostsNoOtherRow) {
  // SEN gets an old local row, so that the failing record has something to keep or to lose.
  Local().Run("INSERT INTO LABORRATES (COMP, CLRT, UPD_FLAG) VALUES (100, 'SEN', 0)");
  Local().Run("CREATE TEMPORARY TABLE sound AS SELECT * FROM LABORRATES");
  Erp().Run("CREATE TEMPORARY TABLE sound AS SELECT * FROM LaborRates");
  // APP is written before SEN fails, and STD, which follows, keeps its row of company 200. The
  // rows marked with UPD_FLAG 1 are not swept after a failure, so OLD, MRK and the old SEN are
  // still there.
  const Lines keptSen{"APP|100|0", "MRK|200|1", "OLD|100|1", "OWN|200|0", "SEN|100|1", "STD|200|0"};
  struct Case {
    std::string erpDamage;
    std::string localDamage;
    std::string cause;
    Lines rows;
  };
  for (const auto& [erpDamage, localDamage, cause, rows] : std::vector<Case>{
           {"UPDATE LaborRates SET SalesRate = 'free' WHERE LaborRate = 'SEN'", "",
            "getSalesRate is 'free', not a number", keptSen},
           {"UPDATE LaborRates SET Description = 'a' || char(0) WHERE LaborRate = 'SEN'", "", "NUL",
            keptSen},
           // The refused row has lost its old one, and the row after it keeps its own.
           {"",
            "CREATE TRIGGER refuse BEFORE INSERT ON LABORRATES WHEN NEW.CLRT = 'SEN' "
            "BEGIN SELECT RAISE(ABORT, 'SEN is refused'); END",
            "SEN is refused",
            {"APP|100|0", "MRK|200|1", "OLD|100|1", "OWN|200|0", "STD|200|0"}},
       }) {
    // The order matters: a trigger that is still in place, or created before the rows are back,
    // would refuse the SEN row from the saved table.
    Local().Run(
        "DROP TRIGGER IF EXISTS refuse; DELETE FROM LABORRATES;"
        "INSERT INTO LABORRATES SELECT * FROM sound;" +
        localDamage);
    Erp().Run("DELETE FROM LaborRates; INSERT INTO LaborRates SELECT * FROM sound;" + erpDamage);
    // The second run starts from what the first one left, so rows that are already marked must
    // survive a repeated failure too.
    for (int run = 1; run <= 2; ++run) {
      EXPECT_EQ(Copy("LABORRATES", kFull), 1) << cause;
      EXPECT_EQ(Rates(), rows) << cause << ", run " << run;
    }
    EXPECT_THAT(DataLog("LABORRATES"), HasSubstr(cause));
  }
}

TEST_F(FullCopy, AKeyListedTwiceIsWrittenOnce) {
  Erp().Run(
      "CREATE VIEW Twice AS SELECT * FROM Units UNION ALL SELECT * FROM Units;"
      "UPDATE erp_calls SET source = 'Twice' WHERE source = 'Units'");
  EXPECT_EQ(Copy("UNITS", kFull), 0);
  EXPECT_THAT(Local().Rows("SELECT CUNI, COUNT(*) FROM UNITS GROUP BY CUNI ORDER BY 1"),
              ElementsAre("ft|1", "hr|1", "km|1", "pcs|1"));
  // Four units listed twice give eight writes, and the count reports the writes, not the four rows
  // that remain.
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("8 inserted")));
}

TEST_F(FullCopy, BadRecordsFailTheCopy) {
  struct Case {
    std::string table;
    std::string damage;
    std::string cause;
  };
  // Each case damages a different ERP table, so nothing has to be repaired between them. For
  // ZONECLASS the default fills the new column in the existing rows, so their DistanceUpto reads
  // as text that is not a number.
  for (const auto& [table, damage, cause] : std::vector<Case>{
           {"LABORRATES",
            "UPDATE LaborRates SET LaborRate = 'S' || char(0) WHERE LaborRate = 'STD'", "NUL"},
           {"TASKS", "UPDATE Tasks SET TaskDescription = 'a' || char(0) || 'b'", "NUL"},
           {"ZONECLASS",
            "ALTER TABLE ZoneClasses RENAME DistanceUpto TO Unused;"
            "ALTER TABLE ZoneClasses ADD DistanceUpto TEXT DEFAULT '1 OR 1 = 1'",
            "DIST is '1 OR 1 = 1', not a number"},
           {"EMPLOYEES", "UPDATE Employees SET FirstDateOfEmployment = 'soon'",
            "'soon', which is not a date"},
           {"MATRIXDEFINITIONS",
            "ALTER TABLE MatrixDefinitions RENAME SalesLineMatrixSegments_0 TO Unused",
            "has no SalesLineMatrixSegments"},
       }) {
    Erp().Run(damage);
    EXPECT_EQ(Copy(table, kFull), 1) << table;
    EXPECT_THAT(DataLog(table), HasSubstr(cause));
    // A failed copy books no time but still releases its flag.
    EXPECT_EQ(Booked(table, "lutm, in_use"), "NULL|0");
  }
}

TEST_F(FullCopy, ServiceEmployeesAreUpdatedInPlaceAndCountedAsInserted) {
  Local().Run(
      "INSERT INTO SERVICEEMPLOYEES (COMP, EMNO, UPD_FLAG) VALUES (200, 'E001', 0), (100, 'GONE', "
      "0)");
  EXPECT_EQ(Copy("SERVICEEMPLOYEES", kFull), 0);
  EXPECT_THAT(Local().Rows("SELECT EMNO, COMP FROM SERVICEEMPLOYEES ORDER BY 1"),
              ElementsAre("E001|100", "E002|100", "E003|100", "E009|100"));
  // E001 already had a local row under company 200, yet it counts among the four inserted and not
  // as updated. GONE, a row of company 100 that the ERP does not list, is removed.
  EXPECT_THAT(instanceCalls, Contains(HasSubstr("4 inserted, 0 updated")));
}

}  // namespace
}  // namespace datacopy::rig
