// The ODBC driver against a real server.
#include <fstream>
#include <list>
#include <set>

#include "rig/sample_expectations.h"
#include "server/postgres_database.h"

namespace datacopy::rig {
namespace {

// Each test gets a database of its own on the real server, and the inherited job helpers copy into
// it. Tests pass 2 as the platform, whose statements that database is set up to take.
class OdbcServer : public JobTest {
 protected:
  // Members are built before this body runs, so the database and its schema exist by the time the
  // workspace is pointed at them.
  OdbcServer() { UseLocalDatabase(server); }

  // Runs after each test, so a password in the logs fails even a test about something else.
  void TearDown() override { EXPECT_THAT(AllLogs(), Not(HasSubstr(PostgresDatabase::Password()))); }

  // Swaps a part of a working connection string for a bad one and starts the job as a process of
  // its own, which gives it its own environment and lets its output streams be searched for the
  // password.
  void ExpectRefusedConnection(const std::string& from, const std::string& to,
                               const std::string& message, const Lines& environment = {}) {
    auto fields = Fields("LABORRATES", kFull, 2);
    // `from` must match the spelling in ConnectionString(). The callers that replace
    // "UID=datacopy" therefore need PGUSER to be datacopy; otherwise the string stays as it was
    // and the job connects.
    fields[0] = ReplaceAll(fields[0], from, to);
    const auto result = Start(fields, environment).Wait();
    EXPECT_EQ(result.exitCode, 2) << result.errors;
    EXPECT_THAT(StartupLog(), HasSubstr(message));
    EXPECT_THAT(result.output + result.errors, Not(HasSubstr(PostgresDatabase::Password())));
  }

  PostgresDatabase server;
};

TEST_F(OdbcServer, GivesTheSameRowsAndRecordsAsTheEmbeddedDatabase) {
  ExpectSampleIsCopied(*this, 2);
}

TEST_F(OdbcServer, KeepsLongUnicodeTextsAndReadsTheRowBackAsStored) {
  // DSCA loses its length limit to hold the long text, and WRNS keeps one decimal, so the server
  // rounds what it is sent. The three added columns are filled by their defaults alone. The quoted
  // "cCur" is not found under an unquoted name, which the server folds to lower case.
  server.Run(R"(ALTER TABLE LABORRATES ALTER DSCA TYPE text, ALTER WRNS TYPE numeric(9, 1),
                ADD "Größe" bigint DEFAULT 5000000000, ADD since date DEFAULT '2020-02-03',
                ADD small real DEFAULT 12.35;
                ALTER TABLE LABORRATES RENAME CCUR TO "cCur")");
  std::string text;
  for (int repeat = 0; repeat < 3000; ++repeat) {
    // The characters take two, three and four bytes in UTF-8. The question mark is ODBC's
    // parameter marker and the brace opens its escapes, so neither may be interpreted inside a
    // value. 3000 repeats of 5 characters make 15,000.
    text += "é東🔧?{";
  }
  // Both rows concern one key, first inserted with a short text and then updated with the long
  // one. The key has four characters, just what its column allows.
  ChangeErp(
      "INSERT INTO LaborRates_audit VALUES (NULL, datetime(), 'I', '🔧''{?', 'short', 1, 'EUR'),"
      "(NULL, datetime(), 'U', '🔧''{?', '" +
      text + "', 2.26, NULL)");
  ASSERT_EQ(Copy("LABORRATES", kIncremental, 2), 0) << AllLogs();
  EXPECT_EQ(server.Single("SELECT CLRT, DSCA, \"cCur\" FROM LABORRATES"), "🔧'{?|" + text + "|NULL");
  // The record shows the row as the server holds it: 2.26 was sent and 2.3 comes back, and the
  // defaults appear although the job never sent them. Only the ASCII letters of a column name are
  // put in capitals, so "Größe" becomes GRößE.
  EXPECT_THAT(
      MasterData(MasterDataFiles().at(0)),
      HasSubstr("STATUS=\"M\"><DSCA>" + text +
                "</DSCA><WRNS>2.3</WRNS><CCUR/>"
                "<GRößE>5000000000</GRößE><SINCE>02/03/20 00:00:00</SINCE><SMALL>12.35</SMALL>"));
}

// One statement writes every row of a full copy: each row's values are its own, whatever the row
// before held, longer or shorter, a number or none.
TEST_F(OdbcServer, EachRowOfAFullCopyIsWrittenWithItsOwnValues) {
  // The texts go from long to short to long to none, and WRNS from none to 1.5 to none to 2, so a
  // length, value or null mark left over from the row before would show.
  Erp().Run(
      "DELETE FROM LaborRates; INSERT INTO LaborRates VALUES "
      "('A', 'Twenty-four letters long', NULL, NULL), ('B', 'Short', 1.5, 'EUR'), "
      "('C', 'Fifteen letters', NULL, 'USD'), ('D', NULL, 2, NULL)");
  ASSERT_EQ(Copy("LABORRATES", kFull, 2), 0) << AllLogs();
  // A missing WRNS is stored as 0, while a missing DSCA or CCUR stays NULL.
  EXPECT_THAT(server.Rows("SELECT CLRT, DSCA, WRNS, CCUR FROM LABORRATES ORDER BY 1"),
              ElementsAre("A|Twenty-four letters long|0|NULL", "B|Short|1.5|EUR",
                          "C|Fifteen letters|0|USD", "D|NULL|2|NULL"));
}

TEST_F(OdbcServer, OfSeveralRowsOfAKeyOneIsRewrittenAndRecorded) {
  // The index has the name of the unique constraint it replaced. While it exists, the second 'STD'
  // row would be refused.
  server.Run(
      "DROP INDEX laborrates_clrt_key;"
      "INSERT INTO LABORRATES (COMP, CLRT, DSCA) VALUES (1, 'STD', 'a'), (2, 'STD', 'b')");
  ChangeErp("INSERT INTO LaborRates_audit VALUES (NULL, datetime(), 'U', 'STD', 'New', 1, 'EUR')");
  ASSERT_EQ(Copy("LABORRATES", kIncremental, 2), 0) << AllLogs();
  // The row with COMP 1 was rewritten and now has company 100. An update by the key alone would
  // have changed row 2 as well.
  EXPECT_THAT(server.Rows("SELECT COMP, DSCA FROM LABORRATES ORDER BY 1"),
              ElementsAre("2|b", "100|New"));
  EXPECT_THAT(MasterData(MasterDataFiles().at(0)), HasSubstr("<DSCA>New</DSCA>"));
}

// Collects the statements that the job really sent and asks the server for the plan of each.
TEST_F(OdbcServer, FindsARowByItsKeyThroughAnIndex) {
  // Between them, their keys hold texts, a number quoted as text, numbers, dates and a null date.
  for (const char* table : {"LABORRATES", "MATRIXSEQUENCES"}) {
    ASSERT_EQ(Copy(table, kFull, 2), 0) << AllLogs();
  }
  ChangeErp(ReadProjectFolder("sample/changes"));
  Lines lookups;
  for (const std::string table : {"LABORRATES", "MATRIXSEQUENCES"}) {
    ASSERT_EQ(Copy(table, kIncremental, 2), 0) << AllLogs();
    // Operations() covers the latest run only, so the statements are gathered after each copy and
    // not once at the end.
    for (const auto& beginning :
         Lines{"SELECT * FROM tstables WHERE", "SELECT * FROM " + table + " WHERE",
               "DELETE FROM " + table + " WHERE"}) {
      std::ranges::copy(Operations(beginning), std::back_inserter(lookups));
    }
  }
  // These two checks make sure that a date key and a null date key are among the lookups; without
  // them the loop below could pass having tested neither.
  ASSERT_THAT(lookups, Contains(HasSubstr("EFDT = TO_DATE(")));
  ASSERT_THAT(lookups, Contains(HasSubstr("MASE = N'20' AND EFDT IS NULL")));
  for (const auto& lookup : lookups) {
    // On tables this small the planner may prefer to read every row, so that choice is
    // discouraged. Each Run() is a session of its own, hence the setting and the EXPLAIN go in one
    // call. A condition that no index can serve still shows up as a Filter.
    const auto plan = Join(server.Run("SET enable_seqscan = off; EXPLAIN " + lookup), "\n");
    EXPECT_THAT(plan, testing::AllOf(HasSubstr("Index Cond: "), Not(HasSubstr("Filter: "))))
        << lookup;
  }
  // As on the embedded database, trailing blanks of a key do not count, and a key keeps its length.
  EXPECT_EQ(server.Single("SELECT CLRT FROM LABORRATES WHERE CLRT = N'STD  '"), "STD");
  // 'STD ' fits the four characters but equals the stored 'STD' once blanks are ignored, so the
  // index refuses it. 'LONG1' has five and fails on the column's length.
  for (const auto& [key, refusal] : std::map<std::string, std::string>{
           {"STD ", "duplicate key value"},
           {"LONG1", "value too long for type character varying(4)"}}) {
    const auto insert = "INSERT INTO LABORRATES (CLRT) VALUES ('" + key + "')";
    EXPECT_THAT([&] { server.Run(insert); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(refusal)));
  }
}

TEST_F(OdbcServer, AMissingBookkeepingRowIsAddedWithTheFlag) {
  // The leading blank hides the row from a search for LABORRATES, while the table list still
  // offers table 10 under the blank name. The job drops the blank, finds no row and adds one.
  server.Run("UPDATE tstables SET tablename = ' LABORRATES' WHERE tableid = 10");
  EXPECT_EQ(Copy(" LABORRATES", kFull, 2), 0) << AllLogs();
  EXPECT_EQ(Booked("LABORRATES", "lutm, in_use"), "2024-04-04 11:05:09|0");
}

TEST_F(OdbcServer, OfEightJobsOnATableWithoutABookkeepingRowOneCopies) {
  // Each row added to tstables waits a second before it is written, so that all eight jobs look
  // for the row before one has added it. The winner then holds its flag for two seconds more.
  server.Run(R"(UPDATE tstables SET tablename = ' LABORRATES' WHERE tableid = 10;
      CREATE FUNCTION pause() RETURNS trigger LANGUAGE plpgsql
          AS 'BEGIN PERFORM pg_sleep(TG_ARGV[0]::float); RETURN NEW; END';
      CREATE TRIGGER slow_row BEFORE INSERT ON tstables FOR EACH ROW EXECUTE FUNCTION pause(1);
      CREATE TRIGGER slow_copy BEFORE UPDATE OF lutm ON tstables FOR EACH ROW EXECUTE FUNCTION pause(2))");
  // A list builds each process in place and never moves it. All eight are started before the first
  // Wait(), or they would run one after the other.
  std::list<ChildProcess> jobs;
  for (int job = 0; job < 8; ++job) {
    jobs.emplace_back(Lines{DATACOPY_EXECUTABLE, Join(Fields(" LABORRATES", kFull, 2), "{}")},
                      Path(""));
  }
  std::multiset<int> exitCodes;
  for (auto& job : jobs) {
    exitCodes.insert(job.Wait().exitCode);
  }
  // The set is sorted, so it does not matter which job wins: one ends with 0 and seven find the
  // table in use, which is 3.
  EXPECT_THAT(exitCodes, ElementsAre(0, 3, 3, 3, 3, 3, 3, 3)) << AllLogs();
  // A row has a date from the moment it is added, so a second row for the table would raise the
  // count above 1.
  EXPECT_EQ(Booked("LABORRATES", "count(lutm), sum(in_use)"), "1|0");
}

TEST_F(OdbcServer, AConnectionThatIsRefusedEndsTheRun) {
  ExpectRefusedConnection("PostgreSQL Unicode", "Nonesuch", "Can't open lib 'Nonesuch'");
  ExpectRefusedConnection("UID=datacopy", "UID=nobody",
                          "password authentication failed for user \"nobody\"");
  // A slip that makes the server itself quote the password, also when a password repeats.
  ExpectRefusedConnection("UID=datacopy", "UID=" + PostgresDatabase::Password(),
                          "for user \"***\"");
  // The driver loses the value that a repeated keyword replaces; no leak of the job is hidden.
  std::ofstream(Path("driver.supp")) << "leak:psqlodbcw.so\n";
  // The replacement puts a decoy first and leaves the real password behind the last `pwd=`. As it
  // is also the user name, the server's message quotes it, and it has to come out as "***".
  ExpectRefusedConnection(
      "UID=datacopy;PWD=", "UID=" + PostgresDatabase::Password() + ";Pwd=decoy;pwd=",
      "for user \"***\"", {"LSAN_OPTIONS=suppressions=" + Path("driver.supp").string()});
}

TEST_F(OdbcServer, ARefusedStatementFailsItsTableWithTheServersMessage) {
  struct Case {
    std::string table;
    std::string damage;
    std::string providerError;
  };
  // Each table is still empty when it is damaged, so adding the unique constraint succeeds and the
  // copy itself runs into it.
  for (const auto& [table, damage, providerError] : std::vector<Case>{
           {"UNITS", "DROP TABLE UNITS",
            R"("ODBC 42P01",1,"ERROR: relation "units" does not exist)"},
           {"TASKS", "ALTER TABLE TASKS DROP DLRT", R"("ODBC 42703",1,"ERROR: column "dlrt")"},
           {"LABORRATES", "ALTER TABLE LABORRATES ALTER DSCA TYPE varchar(3)",
            R"("ODBC 22001",1,"ERROR: value too long)"},
           {"ADDRESSES", "ALTER TABLE ADDRESSES ADD UNIQUE (CCTY)",
            R"("ODBC 23505",1,"ERROR: duplicate key)"},
       }) {
    server.Run(damage);
    // A failed table gives 1; 2 is kept for errors that end the whole run.
    EXPECT_EQ(Copy(table, kFull, 2), 1) << table;
    EXPECT_THAT(DataLog(table), HasSubstr(providerError));
    EXPECT_EQ(Booked(table, "lutm, in_use"), "NULL|0");
  }
}

TEST_F(OdbcServer, AServerThatGoesAwayEndsTheRun) {
  // Cuts the job's connections just before it sends this statement, in the middle of a copy. The
  // call spares its own session and waits up to 60 seconds for each of the others to be gone.
  Before("DELETE FROM LABORRATES WHERE CLRT = N'STD'", [&] {
    server.Run(
        "SELECT pg_terminate_backend(pid, 60000) FROM pg_stat_activity "
        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
  });
  EXPECT_EQ(Copy("LABORRATES", kFull, 2), 2);
  EXPECT_THAT(DataLog("LABORRATES"), HasSubstr("terminating connection"));
  EXPECT_THAT(StartupLog(), HasSubstr("Error is - 3000: "));
  EXPECT_EQ(Booked("LABORRATES", "lutm"), "NULL");
}

}  // namespace
}  // namespace datacopy::rig
