// The real program, as a scheduler starts it.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <list>
#include <set>
#include <thread>

#include "platform/clock.h"
#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

class Executable : public testing::Test, public Workspace {
 protected:
  static constexpr int kManyAddresses = 3000;

  void AddManyAddresses() {
    Erp().Run("DELETE FROM Addresses; INSERT INTO Addresses (AddressCode) SELECT 'A' || i FROM " +
              Numbers(kManyAddresses) +
              "; INSERT INTO Addresses_audit SELECT NULL, datetime(), 'I', * FROM Addresses");
  }

  int AddressCount() { return std::stoi(Local().Single("SELECT count(*) FROM ADDRESSES")); }

  static void WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  void KillInMidCopy(int method) {
    // The trigger keeps the job inside its 101st insert, however fast the machine is.
    Local().Run(
        "CREATE VIEW Endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) SELECT "
        "i FROM n;"
        "CREATE TRIGGER stall BEFORE INSERT ON ADDRESSES WHEN (SELECT count(*) FROM ADDRESSES) = "
        "100 "
        "BEGIN SELECT count(*) FROM Endless; END");
    auto job = Start(Fields("ADDRESSES", method));
    WaitUntil([&] { return AddressCount() == 100; });
    ASSERT_EQ(job.Kill().exitCode, 128 + SIGKILL);
    EXPECT_EQ(Booked("ADDRESSES", "lutm, in_use"), "NULL|1");
    EXPECT_EQ(Start(Fields("ADDRESSES", method)).Wait().exitCode, 3);
    Local().Run("DROP TRIGGER stall; UPDATE tstables SET in_use = 0");
  }

  // Adds each job's exit code to the file "ended" as soon as it has one.
  void StartInto(std::list<ChildProcess>& jobs, const std::string& table) {
    jobs.emplace_back(Lines{"sh", "-c", R"("$0" "$1"; echo $? >> ended)", DATACOPY_EXECUTABLE,
                            Join(Fields(table, kFull), "{}")},
                      Path(""));
  }

  std::string ExitCodes() const { return ReplaceAll(ReadFile(Path("ended")), "\n", ""); }

  // Makes the table's data log a pipe, in place of what it held, so that a job which writes into it
  // waits until it is read. Both days are covered, in case midnight comes in between.
  std::vector<std::filesystem::path> PipeDataLogs(const std::string& table) {
    std::vector<std::filesystem::path> pipes;
    for (const auto later : {std::chrono::hours(0), std::chrono::hours(12)}) {
      const auto day =
          FormatDbDateTime((SystemClock().GetCurrentJavaDate() + later).Local()).substr(0, 10);
      pipes.push_back(Path("logs/" + table + "_" + ReplaceAll(day, "-", "") + ".log"));
      std::filesystem::remove(pipes.back());
      mkfifo(pipes.back().c_str(), 0600);
    }
    return pipes;
  }

  // An incremental group run of labor rates and tasks, held once it has opened the store and begun
  // its first table: it waits at that table's first data-log entry, before the table reads
  // anything, until `meanwhile` has run.
  ProcessResult CopyLaborRatesAndTasksHeldAtTheFirst(const std::function<void()>& meanwhile) {
    Local().Run("DELETE FROM tstreenodes WHERE tableid NOT IN (10, 22)");
    const auto pipes = PipeDataLogs("LABORRATES");
    auto job = Start(Fields(kWholeGroup, kIncremental));
    WaitUntil([&] { return Booked("LABORRATES", "in_use") == "1"; });
    meanwhile();
    const std::array readers{std::fstream(pipes[0]), std::fstream(pipes[1])};
    return job.Wait();
  }

  // An update of the rows to the trail, written two days ago.
  static std::string Audit(const std::string& source, const std::string& where) {
    return "INSERT INTO " + source +
           "_audit SELECT NULL, datetime('now', '-2 days'), 'U', * FROM " + source + " WHERE " +
           where + ";";
  }

  // The task that ChangeTheTask changes, as the local database has it.
  std::string PaintTaskDescription() {
    return Local().Single("SELECT DSCA FROM TASKS WHERE CTSK = 'PAINT'");
  }

  std::string ContractOf(const std::string& configuration) {
    return Local().Single("SELECT CSCO FROM CONFIGURATIONS WHERE CCFG = '" + configuration + "'");
  }
};

// The synchronisation and table statuses that a run's output gives for one table id.
Lines StatusesOf(const std::string& output, const std::string& tableId) {
  Lines statuses;
  for (const auto& call : Split(output, "\n")) {
    const auto fields = Split(call, "\t");
    if ((fields[0] == "UpdateSyncStatus" && fields[1] == tableId) ||
        (fields[0] == "UpdateStatusByTable" && fields[2] == tableId)) {
      statuses.push_back(call);
    }
  }
  return statuses;
}

Lines CopiedStatuses(const std::string& tableId) {
  return {"UpdateSyncStatus\t" + tableId + "\t1", "UpdateStatusByTable\t7\t" + tableId + "\t2\t",
          "UpdateSyncStatus\t" + tableId + "\t2", "UpdateStatusByTable\t7\t" + tableId + "\t4\t"};
}

TEST_F(Executable, JoinsItsArgumentsAndWorksRelativeToItsDirectory) {
  const auto result = ChildProcess({DATACOPY_EXECUTABLE, "Provider=SQLite;Data",
                                    "Source=local.db{}{}10{}1{}{}erp.db{}-1{}{}1{}1{}ALL"},
                                   Path(""))
                          .Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.output,
              testing::EndsWith("3 inserted, 0 updated, 0 deleted.\nUpdateSyncStatus\t10\t2\n"));
  EXPECT_EQ(result.errors, "");
}

TEST_F(Executable, WithoutArgumentsItLogsIntoItsWorkingDirectory) {
  const auto result = ChildProcess({DATACOPY_EXECUTABLE}, Path("logs")).Wait();
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_THAT(result.errors, StartsWith("Error is - 9999: The command line has too few fields"));
  EXPECT_THAT(StartupLog(), HasSubstr("Error is - 9999"));
}

TEST_F(Executable, WithABrokenMessageFileTheKeysStandForTheTexts) {
  std::filesystem::copy(DATACOPY_EXECUTABLE, Path("datacopy"));
  std::ofstream(Path("I18nText.xml")) << "<I18NTEXT><SLBL0010>Cut off";
  const auto result =
      ChildProcess({"./datacopy", Join(Fields("LABORRATES", kFull), "{}")}, Path("")).Wait();
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_THAT(result.output, HasSubstr("\tSLBL0010\n"));
}

TEST_F(Executable, ARegionalFormatShowsInTheRecordsButNotInTheStatements) {
  ASSERT_EQ(ChildProcess({"localedef", "-i", "de_DE", "-f", "UTF-8", Path("de")}, Path(""))
                .Wait()
                .exitCode,
            0);
  const Lines german{"LOCPATH=" + Path("").string(), "LC_ALL=de"};
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull), german).Wait().exitCode, 0) << AllLogs();
  EXPECT_EQ(Local().Single("SELECT WRNS FROM LABORRATES WHERE CLRT = 'SEN'"), "92.35");
  Erp().Run(ReadProjectFolder("sample/changes"));
  ASSERT_EQ(Start(Fields("PRICEBOOKS", kIncremental), german).Wait().exitCode, 0) << AllLogs();
  EXPECT_THAT(MasterData(MasterDataFiles().at(0)),
              HasSubstr("EFDT=\"2025-07-01 06:30:00\" STATUS=\"I\"><QTUN>m</QTUN>"
                        "<EXDT>15.03.2031 12:00:00</EXDT><BAPR>3950,5</BAPR>"));
  EXPECT_THAT(Records("PRICEBOOKS"), Contains("D SERV,ROPE-8MM,EUR,0,5,2023-01-01 00:00:00"));
  EXPECT_THAT(Local().Rows("SELECT * FROM PRICEBOOKS WHERE MIQT = 0.5"), IsEmpty());
  EXPECT_EQ(StartupLog(), "");
}

// The configurations and the tables tied to them have the ids 60 to 65.
TEST_F(Executable, ATableHeldOffByTheConfigurationsIsReportedLikeATableInUse) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  Erp().Run("BEGIN;" + ReadProjectFolder("sample/changes") + "COMMIT;");
  Local().Run("UPDATE tstables SET in_use = 1 WHERE tablename = 'CONFIGURATIONS'");
  const auto installedBase = [&] {
    return Local().Rows("SELECT lutm, in_use FROM tstables WHERE tableid BETWEEN 60 AND 65");
  };
  const auto before = installedBase();

  const auto objects = Start(Fields("OBJECTS", kIncremental)).Wait();
  EXPECT_EQ(objects.exitCode, 3);
  EXPECT_THAT(Split(objects.output, "\n"),
              ElementsAre(testing::MatchesRegex("writeToMessageBox\t..:..:..\tSkipped Objects "
                                                "\\(ERP62\\): another job is copying it.*"),
                          "UpdateStatusByTable\t7\t62\t8\t", ""));
  EXPECT_THAT(DataLog("OBJECTS"), HasSubstr("OBJECTS was not copied: it needs CONFIGURATIONS"));

  const auto group = Start(Fields(kWholeGroup, kIncremental)).Wait();
  EXPECT_EQ(group.exitCode, 3);
  for (const auto& tableId : Local().Rows("SELECT tableid FROM tstreenodes")) {
    const bool isHeldOff = tableId >= "60" && tableId <= "65";
    EXPECT_EQ(
        StatusesOf(group.output, tableId),
        isHeldOff ? Lines{"UpdateStatusByTable\t7\t" + tableId + "\t8\t"} : CopiedStatuses(tableId))
        << tableId;
  }
  EXPECT_EQ(installedBase(), before);
  EXPECT_EQ(ContractOf("CF0002"), "SC02");

  Local().Run("UPDATE tstables SET in_use = 0 WHERE tablename = 'CONFIGURATIONS'");
  const auto copied = Start(Fields("OBJECTS", kIncremental)).Wait();
  EXPECT_EQ(copied.exitCode, 0) << AllLogs();
  EXPECT_EQ(StatusesOf(copied.output, "62"), CopiedStatuses("62"));
  EXPECT_EQ(ContractOf("CF0002"), "SC05");
}

// A site whose table list holds the tied tables, but whose tstables has no row for CONFIGURATIONS.
TEST_F(Executable, ATiedTableCopiesTheWholeTrailOfConfigurationsThatHaveNoRow) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  Local().Run("DELETE FROM tstables WHERE tablename = 'CONFIGURATIONS'");
  Erp().Run("UPDATE Configurations SET CallOutCharge = 37.5 WHERE Configuration = 'CF0001';" +
            Audit("Configurations", "Configuration = 'CF0001'") +
            "UPDATE Configurations SET Contract = 'SC05' WHERE Configuration = 'CF0002';" +
            Audit("ConfigurationContracts", "Configuration = 'CF0002'"));
  const auto objects = Start(Fields("OBJECTS", kIncremental)).Wait();
  EXPECT_EQ(objects.exitCode, 0) << AllLogs();
  EXPECT_EQ(Local().Single("SELECT CCHA FROM CONFIGURATIONS WHERE CCFG = 'CF0001'"), "37.5");
  EXPECT_EQ(ContractOf("CF0002"), "SC05");
  EXPECT_THAT(Records("CONFIGURATIONS"),
              testing::IsSupersetOf({"M CF0001@NORTH", "M CF0002@SOUTH"}));
}

TEST_F(Executable, AKilledFullCopyIsMadeGoodByTheNext) {
  AddManyAddresses();
  KillInMidCopy(kFull);
  EXPECT_EQ(Start(Fields("ADDRESSES", kFull)).Wait().exitCode, 0);
  EXPECT_EQ(AddressCount(), kManyAddresses);
}

TEST_F(Executable, AKilledIncrementalCopyLosesNoRowAndNoRecord) {
  AddManyAddresses();
  KillInMidCopy(kIncremental);
  EXPECT_EQ(Start(Fields("ADDRESSES", kIncremental)).Wait().exitCode, 0);
  EXPECT_EQ(AddressCount(), kManyAddresses);
  std::set<std::string> keys;
  for (const auto& record : Records("ADDRESSES")) {
    keys.insert(record.substr(2));
  }
  EXPECT_EQ(keys.size(), kManyAddresses);
}

TEST_F(Executable, OfEightJobsOnOneTableOneCopies) {
  // The winner needs a reader for its data log, which is a pipe, and so holds the flag until the
  // others have ended.
  const auto pipes = PipeDataLogs("LABORRATES");
  std::list<ChildProcess> jobs;
  for (int job = 0; job < 8; ++job) {
    StartInto(jobs, "LABORRATES");
  }
  WaitUntil([&] { return ExitCodes().size() == 7; });
  const std::array readers{std::fstream(pipes[0]), std::fstream(pipes[1])};
  WaitUntil([&] { return ExitCodes().size() == 8; });
  EXPECT_EQ(ExitCodes(), "33333330");
  EXPECT_THAT(Local().SortedRowsOf("LABORRATES"), testing::SizeIs(3));
}

// A change of the task that the trail shows, as an export writes it into a store.
void ChangeTheTask(SqliteDatabase& store, const std::string& description) {
  store.Run("UPDATE Tasks SET TaskDescription = '" + description +
            "' WHERE Task = 'PAINT'; INSERT INTO Tasks_audit SELECT NULL, datetime(), 'U', * FROM "
            "Tasks WHERE Task = 'PAINT'");
}

void ChangeTheTask(const std::filesystem::path& store, const std::string& description) {
  SqliteDatabase database(store);
  ChangeTheTask(database, description);
}

// An export replaces the store whole, by renaming a new file over it, while the run is held.
TEST_F(Executable, AStoreRenamedOverDuringARunIsReadByTheTablesAfter) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  Erp().Run("PRAGMA journal_mode = DELETE");
  std::filesystem::copy_file(Path("erp.db"), Path("erp.new"));
  ChangeTheTask(Path("erp.new"), "Repainting");
  const auto result = CopyLaborRatesAndTasksHeldAtTheFirst(
      [&] { std::filesystem::rename(Path("erp.new"), Path("erp.db")); });

  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(StatusesOf(result.output, "22"), CopiedStatuses("22"));
  EXPECT_EQ(PaintTaskDescription(), "Repainting");
  EXPECT_THAT(Records("TASKS"), ElementsAre("M PAINT"));
}

// The log of a store in WAL mode is named after the path: a file renamed over the store would be
// read through the log of the file that it replaced.
TEST_F(Executable, AStoreInWalModeRenamedOverDuringARunFailsTheTablesAfter) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  const auto before = Booked("TASKS", "lutm");
  std::filesystem::copy_file(Path("erp.db"), Path("erp.new"));
  ChangeTheTask(Path("erp.new"), "Repainting");
  const auto result = CopyLaborRatesAndTasksHeldAtTheFirst([&] {
    ChangeTheTask(Path("erp.db"), "Sanding");
    std::filesystem::rename(Path("erp.new"), Path("erp.db"));
  });

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(StatusesOf(result.output, "22"), Contains("UpdateSyncStatus\t22\t3"));
  EXPECT_THAT(DataLog("TASKS"),
              HasSubstr("\"ERP store\",\"The store " + Path("erp.db").string() +
                        " was replaced by a file renamed over it while one of the two is in WAL "
                        "mode, whose log goes with the path and not with the file. An export may "
                        "rename a file over the store only while the store is in rollback-journal "
                        "mode. Before the next run, remove " +
                        Path("erp.db-wal").string() + " and " + Path("erp.db-shm").string() +
                        " while no program has the store open, and let the export write the store "
                        "anew.\""));
  EXPECT_EQ(Booked("TASKS", "lutm, in_use"), before + "|0");
  EXPECT_EQ(PaintTaskDescription(), "Painting");
  EXPECT_THAT(Records("TASKS"), IsEmpty());
}

TEST_F(Executable, AStoreInWalModeWrittenInPlaceDuringARunIsReadAsWritten) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  const auto result =
      CopyLaborRatesAndTasksHeldAtTheFirst([&] { ChangeTheTask(Path("erp.db"), "Sanding"); });

  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_EQ(StatusesOf(result.output, "22"), CopiedStatuses("22"));
  EXPECT_EQ(PaintTaskDescription(), "Sanding");
  EXPECT_THAT(Records("TASKS"), ElementsAre("M PAINT"));
}

// An export that keeps its WAL file leaves the checkpointed log beside the store when it goes back
// to rollback-journal mode and closes it, unless it limits the log to nothing first.
TEST_F(Executable, AStoreThatKeptItsLogIsReadOnceTheLogIsEmptied) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  const auto exportKeepingTheLog = [&](const std::string& description,
                                       const std::string& settings) {
    SqliteDatabase exporter(Path("erp.db"));
    int keep = 1;
    sqlite3_file_control(exporter.Handle(), "main", SQLITE_FCNTL_PERSIST_WAL, &keep);
    exporter.Run("PRAGMA journal_mode = WAL;" + settings);
    ChangeTheTask(exporter, description);
    exporter.Run("PRAGMA journal_mode = DELETE");
  };
  const auto log = Path("erp.db-wal").string();
  const auto sharedMemory = Path("erp.db-shm").string();

  exportKeepingTheLog("Sanding", "");
  EXPECT_EQ(Start(Fields("TASKS", kIncremental)).Wait().exitCode, 1);
  EXPECT_THAT(
      DataLog("TASKS"),
      HasSubstr("The store " + Path("erp.db").string() +
                " is not in WAL mode, but a WAL file lies beside it, which SQLite would "
                "read as the store's own. An export may rename a file over the store only "
                "while the store is in rollback-journal mode. Before the next run, remove " +
                log + " and " + sharedMemory + " while no program has the store open."));
  std::filesystem::remove(log);
  std::filesystem::remove(sharedMemory);
  EXPECT_EQ(Start(Fields("TASKS", kIncremental)).Wait().exitCode, 0) << AllLogs();
  EXPECT_EQ(PaintTaskDescription(), "Sanding");

  exportKeepingTheLog("Stripping", "PRAGMA journal_size_limit = 0");
  EXPECT_TRUE(std::filesystem::exists(log));
  EXPECT_EQ(Start(Fields("TASKS", kIncremental)).Wait().exitCode, 0) << AllLogs();
  EXPECT_EQ(PaintTaskDescription(), "Stripping");
}

// The store's path is a symbolic link, which an export repoints at a new file by renaming a new
// link over the path while the run is held: a rename over the store, in either journal mode.
class ExecutableBehindALink : public Executable, public testing::WithParamInterface<const char*> {
 protected:
  // Two copies of the store, in the journal mode of the test, the second with a change of the task.
  void LinkTheStoreToTheFirstOfTwo() {
    for (const char* name : {"erp-v1.db", "erp-v2.db"}) {
      Erp().Run("VACUUM INTO '" + Path(name).string() + "'");
      SqliteDatabase(Path(name)).Run("PRAGMA journal_mode = " + std::string(GetParam()));
    }
    ChangeTheTask(Path("erp-v2.db"), "Repainting");
    std::filesystem::remove(Path("erp.db"));
    std::filesystem::create_symlink("erp-v1.db", Path("erp.db"));
  }

  void RepointTheLinkAtTheSecond() {
    std::filesystem::create_symlink("erp-v2.db", Path("erp.next"));
    std::filesystem::rename(Path("erp.next"), Path("erp.db"));
  }
};

TEST_P(ExecutableBehindALink, ALinkRepointedDuringARunBringsTheNewFilesChange) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  LinkTheStoreToTheFirstOfTwo();
  const auto result = CopyLaborRatesAndTasksHeldAtTheFirst([&] { RepointTheLinkAtTheSecond(); });

  if (std::string(GetParam()) == "WAL") {
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(DataLog("TASKS"), HasSubstr(" was replaced by a file renamed over it while one "
                                            "of the two is in WAL mode, whose log goes with the "
                                            "path and not with the file. An export may rename a "
                                            "file over the store only while the store is in "
                                            "rollback-journal mode. The next run reads the new "
                                            "file.\""));
    EXPECT_EQ(PaintTaskDescription(), "Painting");
    EXPECT_EQ(Start(Fields("TASKS", kIncremental)).Wait().exitCode, 0) << AllLogs();
  } else {
    EXPECT_EQ(result.exitCode, 0) << result.errors;
  }
  EXPECT_EQ(PaintTaskDescription(), "Repainting");
  EXPECT_THAT(Records("TASKS"), ElementsAre("M PAINT"));
}

INSTANTIATE_TEST_SUITE_P(JournalModes, ExecutableBehindALink, testing::Values("DELETE", "WAL"));

// An export writes a change and its trail row in one transaction and stamps the row inside it, so
// that the row becomes visible only when it commits. Here the transaction is open when the copy
// takes the end of its period, in a later second than the stamp, and commits while the copy runs.
struct OpenTransaction {
  const char* journalMode;
  int method;
  bool storeIsReadOnly;  // For the job, which may only read the store's file.
};

void PrintTo(const OpenTransaction& scenario, std::ostream* output) {
  *output << scenario.journalMode << (scenario.method == kFull ? " full" : " incremental")
          << (scenario.storeIsReadOnly ? " read-only" : "");
}

class ExecutableBesideAnExport : public Executable,
                                 public testing::WithParamInterface<OpenTransaction> {
 protected:
  // The job may only read the store's file. As root, whom no mode binds, it runs as the user
  // nobody, from a copy of the program in the workspace, which every user may write.
  ChildProcess StartMayOnlyReadTheStore(const Lines& fields) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
      fs::permissions(Path("erp.db"),
                      fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      return Start(fields);
    }
    fs::create_directory(Path("program"));
    const fs::path program = DATACOPY_EXECUTABLE;
    fs::copy_file(program, Path("program/datacopy"));
    fs::copy_file(program.parent_path() / "I18nText.xml", Path("program/I18nText.xml"));
    for (const auto& entry : fs::recursive_directory_iterator(Path(""))) {
      fs::permissions(entry.path(), fs::perms::all, fs::perm_options::add);
    }
    fs::permissions(Path(""), fs::perms::all, fs::perm_options::add);
    fs::permissions(Path("erp.db"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return ChildProcess({"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                         Path("program/datacopy"), Join(fields, "{}")},
                        Path(""));
  }
};

TEST_P(ExecutableBesideAnExport, ATransactionOpenAtThePeriodsEndIsWaitedFor) {
  const auto& [journalMode, method, storeIsReadOnly] = GetParam();
  ASSERT_EQ(Start(Fields("TASKS", kFull)).Wait().exitCode, 0) << AllLogs();
  Erp().Run("PRAGMA journal_mode = " + std::string(journalMode));
  SqliteDatabase exporter(Path("erp.db"));
  exporter.Run("BEGIN");
  ChangeTheTask(exporter, "Sanding");
  const auto stamped = std::chrono::system_clock::now();
  std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(stamped) +
                                std::chrono::milliseconds(100));

  auto job = storeIsReadOnly ? StartMayOnlyReadTheStore(Fields("TASKS", method))
                             : Start(Fields("TASKS", method));
  // Long enough for the job to take the end of its period, and to read it if it did not wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  exporter.Run("COMMIT");
  const auto result = job.Wait();

  EXPECT_EQ(result.exitCode, 0) << result.errors << AllLogs();
  EXPECT_EQ(PaintTaskDescription(), "Sanding");
  EXPECT_EQ(Records("TASKS"), method == kFull ? Lines{} : Lines{"M PAINT"});
}

INSTANTIATE_TEST_SUITE_P(Copies, ExecutableBesideAnExport,
                         testing::Values(OpenTransaction{"WAL", kIncremental, false},
                                         OpenTransaction{"WAL", kFull, false},
                                         OpenTransaction{"DELETE", kIncremental, false},
                                         OpenTransaction{"DELETE", kFull, false},
                                         OpenTransaction{"WAL", kIncremental, true},
                                         OpenTransaction{"DELETE", kIncremental, true}));

TEST_F(Executable, AStoreGoneDuringARunFailsTheTablesAfterAsAMissingStoreDoes) {
  ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
  const auto before = Booked("TASKS", "lutm");
  const auto result =
      CopyLaborRatesAndTasksHeldAtTheFirst([&] { std::filesystem::remove(Path("erp.db")); });

  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(
      StatusesOf(result.output, "22"),
      ElementsAre("UpdateSyncStatus\t22\t1", "UpdateStatusByTable\t7\t22\t2\t",
                  "UpdateSyncStatus\t22\t3", StartsWith("UpdateStatusByTable\t7\t22\t16\t")));
  EXPECT_THAT(DataLog("TASKS"), HasSubstr("\"ERP store\",\"Cannot open " + Path("erp.db").string() +
                                          ": unable to open database file\""));
  EXPECT_EQ(Booked("TASKS", "lutm, in_use"), before + "|0");
}

TEST_F(Executable, EightJobsOnEightTablesAllSucceed) {
  AddManyAddresses();
  std::list<ChildProcess> jobs;
  for (const char* table : {"ADDRESSES", "LABORRATES", "TASKS", "OBJECTS", "CONFIGURATIONS",
                            "PRICEBOOKS", "UNITS", "CONTACTS"}) {
    StartInto(jobs, table);
  }
  WaitUntil([&] { return ExitCodes().size() == 8; });
  EXPECT_EQ(ExitCodes(), "00000000") << AllLogs();
  EXPECT_EQ(Local().Single("SELECT count(lutm), sum(in_use) FROM tstables"), "8|0");
  EXPECT_EQ(AddressCount(), kManyAddresses);
}

}  // namespace
}  // namespace datacopy::rig
