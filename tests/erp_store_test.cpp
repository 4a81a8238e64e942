#include <sqlite3.h>

#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

// Counts the steps of SQLite's machine that the statements on the trail take, on every connection
// opened while it exists.
class StepsOnTheTrail {
 public:
  StepsOnTheTrail() : start_(steps) { sqlite3_auto_extension(Extension()); }
  StepsOnTheTrail(const StepsOnTheTrail&) = delete;
  StepsOnTheTrail& operator=(const StepsOnTheTrail&) = delete;
  ~StepsOnTheTrail() { sqlite3_cancel_auto_extension(Extension()); }

  // Those of the statements that have ended since it was made; closing a connection ends all.
  int Steps() const { return steps - start_; }

 private:
  static void (*Extension())() { return reinterpret_cast<void (*)()>(&Watch); }

  static int Watch(sqlite3* connection, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    return sqlite3_trace_v2(connection, SQLITE_TRACE_PROFILE, &Count, nullptr);
  }

  static int Count(unsigned /*event*/, void* /*context*/, void* ended, void* /*nanoseconds*/) {
    auto* statement = static_cast<sqlite3_stmt*>(ended);
    if (std::string_view(sqlite3_sql(statement)).find("FROM \"Trail\"") != std::string_view::npos) {
      steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
    }
    return 0;
  }

  static inline int steps = 0;
  int start_;
};

// Changes the store's files once, as an export may between two looks of the job: just before
// SQLite opens a file by a name, or just after it has looked whether a file of a name exists.
class OnceAtAFileCall {
 public:
  enum class Call { BeforeOpen, AfterLook };

  OnceAtAFileCall(Call call, std::filesystem::path name, std::function<void()> action) {
    armed = {call, std::move(name), std::move(action)};
    system = sqlite3_vfs_find(nullptr);
    shim = *system;
    shim.zName = "once-at-a-file-call";
    shim.xOpen = &Open;
    shim.xAccess = &Look;
    sqlite3_vfs_register(&shim, 1);
  }
  OnceAtAFileCall(const OnceAtAFileCall&) = delete;
  OnceAtAFileCall& operator=(const OnceAtAFileCall&) = delete;
  // The files that were opened through it keep using it, so it stays in memory; a change that did
  // not happen is not left for a later call.
  ~OnceAtAFileCall() {
    sqlite3_vfs_unregister(&shim);
    armed.reset();
  }

 private:
  struct Armed {
    Call call;
    std::filesystem::path name;
    std::function<void()> action;
  };

  static int Open(sqlite3_vfs* /*shim*/, sqlite3_filename name, sqlite3_file* file, int flags,
                  int* outFlags) {
    if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
      ActAt(Call::BeforeOpen, name);
    }
    return system->xOpen(system, name, file, flags, outFlags);
  }

  static int Look(sqlite3_vfs* /*shim*/, const char* name, int flags, int* found) {
    const int result = system->xAccess(system, name, flags, found);
    ActAt(Call::AfterLook, name);
    return result;
  }

  static void ActAt(Call call, const char* name) {
    if (armed && armed->call == call && std::filesystem::path(name) == armed->name) {
      const auto action = std::move(armed->action);
      armed.reset();
      action();
    }
  }

  static inline std::optional<Armed> armed;
  static inline sqlite3_vfs* system = nullptr;
  static inline sqlite3_vfs shim{};
};

class ErpStoreFile : public testing::Test {
 protected:
  ErpStoreFile() {
    file.Run(ReadFile(PROJECT_ROOT "/sample/catalogue.sql") + R"(
        CREATE TABLE Things (Code TEXT, Size REAL, Since DATETIME);
        INSERT INTO Things VALUES ('é', 3, '2024-03-01 00:00:00'), ('a', 1, '2024-01-01 00:00:00'),
                                  ('n', NULL, NULL), ('b', 2, '2024-02-01 00:00:00');
        INSERT INTO erp_calls VALUES ('M', 'List', 'Things', 'Code, Size, Since'), ('M', 'Show', 'Things', 'Code');
        CREATE TABLE Trail (audit_seq INTEGER PRIMARY KEY, audit_time DATETIME, audit_status TEXT, Code TEXT,
                            Size REAL, Since DATETIME, Parts_0 TEXT, Parts_1 TEXT, old_Size REAL);
        INSERT INTO Trail (audit_time, audit_status, Code, Size, Since, Parts_1, old_Size) VALUES
            ('2024-01-01 10:00:09', 'U', 'last', 2, '2024-01-01 00:00:00', 'p', 1),
            ('2024-01-01 10:00:00', 'I', 'first', 2, NULL, NULL, 1),
            ('2024-01-01 09:59:59', 'I', 'early', 2, NULL, NULL, NULL),
            ('2024-01-01 10:00:10', 'I', 'late', 2, NULL, NULL, NULL),
            ('2024-01-01 10:00:05', 'I', 'large', 9, NULL, NULL, NULL);
        INSERT INTO erp_trails VALUES ('M', 'Thing', 'Trail');
        INSERT INTO erp_fields VALUES ('Trail', 'code', 'Code'), ('Trail', 'size', 'Size'), ('Trail', 'prts', 'Parts');
    )");
    manager->Initialize(folder.Path() / "erp.db");
  }

  std::string Codes(const ErpArguments& ranges) {
    std::string codes;
    const auto records = manager->List(ranges);
    while (const auto record = records->NextElement()) {
      codes += ToInvariantText(record->Get("getCode"));
    }
    return codes;
  }

  std::string TrailCodes(const AuditPeriod& window) {
    std::string codes;
    const auto reader = manager->ReadAuditTrail("Thing", {window, {}, {"code"}});
    while (const auto element = reader->NextElement()) {
      codes += ToInvariantText(element->currentObject->Get("getCode"));
    }
    return codes;
  }

  static void ExpectError(const std::function<void()>& call, const std::string& text) {
    EXPECT_THAT(call, testing::ThrowsMessage<Error>(HasSubstr(text)));
  }

  const std::string high = "\x7F\x7F";
  const AuditPeriod period{Utc("2024-01-01 10:00:00"), Utc("2024-01-01 10:00:09")};
  TemporaryFolder folder;
  SqliteDatabase file{folder.Path() / "erp.db"};
  std::unique_ptr<ErpManager> manager = ErpStore().CreateManager("m");
};

TEST_F(ErpStoreFile, RangesFollowTheFirstRuleThatApplies) {
  const Value none;
  const auto february = Utc("2024-02-01 00:00:00");
  const auto nullDate = Utc("1900-01-01 00:00:00");
  for (const auto& [ranges, codes] : std::vector<std::pair<ErpArguments, std::string>>{
           {{"", high, "", "", "", ""}, "abné"},             // Open: code 127, or another kind.
           {{Integer{0}, "b", high, high, 1.0, 1.0}, "ab"},  // The other bound still counts.
           {{"", high, Integer{2}, 2.0, "", ""}, "b"},       // Equal bounds.
           {{"", high, "", "", february, "2024-02-01"}, "b"},
           {{"", high, none, none, "", ""}, "n"},
           {{"", high, "", "", nullDate, nullDate}, "n"},
           {{"", high, Integer{2}, Long{3}, "", ""}, "bné"},  // Both ends, and no value passes.
           {{"", high, "", "", "2024-01-01 00:00:01", february}, "bn"},
       }) {
    EXPECT_EQ(Codes(ranges), codes);
  }
}

TEST_F(ErpStoreFile, ACallIdContinuesItsSelectionWhateverThePairsSay) {
  const auto first = manager->ListPage("list", {"", high, "", "", "", ""}, {.pageSize = 2}).value();
  const auto second =
      manager->ListPage("list", {"z", "z", "", "", "", ""}, {2, first.callId}).value();
  EXPECT_EQ(first.setComplete + second.setComplete, "NY");
  EXPECT_EQ(second.recordSet.at(0)->Get("CODE"), Value("n"));
  ExpectError([&] { manager->ListPage("List", {}, {2, 99}); }, "call id 99");
}

TEST_F(ErpStoreFile, WhatTheCatalogueDoesNotHoldIsAnError) {
  ExpectError([&] { ErpStore().CreateManager("Other")->Initialize(folder.Path() / "erp.db"); },
              "no component Other");
  ExpectError([&] { manager->ListPage("ListAllObjects", {}, {}); }, "no call");
  ExpectError([&] { manager->List({"", high}); }, "do not fit");
  ExpectError([&] { manager->Show({"a"})->at(0)->Get("getColour"); }, "no column for getColour");
  ExpectError([&] { manager->ReadAuditTrail("Other", {period}); }, "no audit trail");
  ExpectError(
      [&] {
        manager->ReadAuditTrail("Thing", {period, {}, {"colr"}});
      },
      "no field Trail / colr");
  ExpectError(
      [&] {
        manager->ReadAuditTrail("Thing", {period, {{"colr", "", high}}});
      },
      "no field");
}

// An export writes into the store, or renames a new file over it. A selection that has begun goes
// on in the file that it began in.
TEST_F(ErpStoreFile, EachCallReadsTheFileThatThePathNamesWhenItBegins) {
  const ErpArguments all{"", high, "", "", "", ""};
  const auto path = folder.Path() / "erp.db";
  file.Run("UPDATE Things SET Code = 'c' WHERE Code = 'b'");
  EXPECT_EQ(Codes(all), "acné");

  const auto begun = manager->List(all);
  std::filesystem::copy_file(path, folder.Path() / "new.db");
  SqliteDatabase(folder.Path() / "new.db").Run("UPDATE Things SET Code = 'd' WHERE Code = 'c'");
  std::filesystem::rename(folder.Path() / "new.db", path);
  EXPECT_EQ(Codes(all), "adné");
  std::string codes;
  while (const auto record = begun->NextElement()) {
    codes += ToInvariantText(record->Get("getCode"));
  }
  EXPECT_EQ(codes, "acné");

  std::filesystem::remove(path);
  ExpectError([&] { Codes(all); }, "Cannot open");
}

// The file that SQLite opened is the one held, whatever the path named when it was looked at, and
// only while the path, links followed, names that file.
TEST_F(ErpStoreFile, TheStoreHeldIsTheFileThatWasOpened) {
  using enum OnceAtAFileCall::Call;
  const ErpArguments all{"", high, "", "", "", ""};
  const auto path = folder.Path() / "erp.db";
  const auto copy = [&](const std::string& name, const std::string& code) {
    std::filesystem::copy_file(path, folder.Path() / name);
    SqliteDatabase(folder.Path() / name)
        .Run("UPDATE Things SET Code = '" + code + "' WHERE Code = 'b'");
  };
  copy("looked.db", "l");
  copy("opened.db", "o");
  copy("linked.db", "k");
  // Keeps the inode of the file looked at, which may come back over the path.
  std::filesystem::create_hard_link(folder.Path() / "looked.db", folder.Path() / "looked.keep");
  std::filesystem::rename(folder.Path() / "looked.db", path);
  {
    const OnceAtAFileCall meanwhile(
        BeforeOpen, path, [&] { std::filesystem::rename(folder.Path() / "opened.db", path); });
    EXPECT_EQ(Codes(all), "anoé");
  }
  std::filesystem::rename(folder.Path() / "looked.keep", path);
  EXPECT_EQ(Codes(all), "alné");

  // SQLite opens the file that a link named when it resolved it, which the link may no longer name.
  const auto link = folder.Path() / "link.db";
  std::filesystem::create_symlink("erp.db", link);
  {
    const OnceAtAFileCall meanwhile(BeforeOpen, path, [&] {
      std::filesystem::create_symlink("linked.db", folder.Path() / "link.new");
      std::filesystem::rename(folder.Path() / "link.new", link);
    });
    manager->Initialize(link);
  }
  EXPECT_EQ(Codes(all), "akné");
}

// A store that leaves WAL mode removes its log before its header says so.
TEST_F(ErpStoreFile, AStoreThatLeavesWalModeWhileItIsLookedAtIsRead) {
  file.Run("PRAGMA journal_mode = WAL; UPDATE Things SET Code = 'c' WHERE Code = 'b'");
  const OnceAtAFileCall meanwhile(OnceAtAFileCall::Call::AfterLook, folder.Path() / "erp.db-wal",
                                  [&] { file.Run("PRAGMA journal_mode = DELETE"); });
  manager = ErpStore().CreateManager("m");
  manager->Initialize(folder.Path() / "erp.db");
  EXPECT_EQ(Codes({"", high, "", "", "", ""}), "acné");
  EXPECT_EQ(file.Single("PRAGMA journal_mode"), "delete");
}

// SQLite names a WAL-mode store's log after the path, so a file renamed over a store in WAL mode,
// or a file in WAL mode renamed over a store, would be read through a log that is not its own.
TEST_F(ErpStoreFile, AFileRenamedOverTheStoreIsReadOnlyInRollbackJournalMode) {
  struct Case {
    std::string store;
    std::string renamed;
    bool isRead;
  };
  const ErpArguments all{"", high, "", "", "", ""};
  for (const auto& [storeMode, renamedMode, isRead] :
       {Case{"DELETE", "DELETE", true}, Case{"WAL", "DELETE", false}, Case{"DELETE", "WAL", false},
        Case{"WAL", "WAL", false}}) {
    SCOPED_TRACE(storeMode + " under " + renamedMode);
    const TemporaryFolder site;
    const auto path = site.Path() / "erp.db";
    const auto renamed = site.Path() / "new.db";
    file.Run("VACUUM INTO '" + path.string() + "'; VACUUM INTO '" + renamed.string() + "'");
    SqliteDatabase store(path);
    store.Run("PRAGMA journal_mode = " + storeMode);
    SqliteDatabase(renamed).Run("PRAGMA journal_mode = " + renamedMode +
                                "; UPDATE Things SET Code = 'd' WHERE Code = 'b'");
    manager->Initialize(path);
    store.Run("UPDATE Things SET Code = 'c' WHERE Code = 'b'");
    EXPECT_EQ(Codes(all), "acné");

    std::filesystem::rename(renamed, path);
    if (isRead) {
      EXPECT_EQ(Codes(all), "adné");
    } else {
      ExpectError(
          [&] { Codes(all); },
          "The store " + path.string() +
              " was replaced by a file renamed over it while one of the two is in WAL mode");
    }
  }
}

// The writer of a store in WAL mode that a file was renamed over writes its log under the path.
TEST_F(ErpStoreFile, AStoreIsNotReadThroughTheLogOfTheFileThatItReplaced) {
  const auto path = folder.Path() / "erp.db";
  const auto renamed = folder.Path() / "new.db";
  file.Run("VACUUM INTO '" + renamed.string() +
           "'; PRAGMA journal_mode = WAL; PRAGMA wal_checkpoint(TRUNCATE)");
  std::filesystem::rename(renamed, path);
  const auto replacing = ErpStore().CreateManager("m");
  replacing->Initialize(path);

  file.Run("UPDATE Things SET Code = 'c' WHERE Code = 'b'");
  const auto refused = "The store " + path.string() +
                       " is not in WAL mode, but a WAL file lies beside it, which SQLite would "
                       "read as the store's own. An export may rename a file over the store only "
                       "while the store is in rollback-journal mode.";
  ExpectError([&] { replacing->List({"", high, "", "", "", ""}); }, refused);
  ExpectError([&] { ErpStore().CreateManager("m")->Initialize(path); }, refused);
}

// Accessors of one length that differ in the first, an inner or the last character, for lengths
// that are compared in different ways. All are asked through one buffer, so that none can be told
// apart by its address.
TEST_F(ErpStoreFile, AnAccessorFindsItsOwnMemberInAnyOrder) {
  file.Run(R"(
      CREATE TABLE Alike (k1 TEXT, j1 TEXT, k2 TEXT, Tonne TEXT, Sonne TEXT, Tomne TEXT, Tonnf TEXT,
                          WeightNetA1 TEXT, VeightNetA1 TEXT, WeightNstA1 TEXT, WeightNetA2 TEXT,
                          LongestOfAllNamesA1 TEXT, KongestOfAllNamesA1 TEXT, LongestOfAllNamesA2 TEXT);
      INSERT INTO Alike VALUES ('1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11', '12', '13', '14');
      INSERT INTO erp_calls VALUES ('N', 'Show', 'Alike', 'k1');
  )");
  const auto other = ErpStore().CreateManager("n");
  other->Initialize(folder.Path() / "erp.db");
  const auto record = std::move(other->Show({"1"}).value().at(0));
  // The column of each accessor holds the accessor's position, from 1.
  const auto inOrder = Split(
      "k1,j1,k2,Tonne,Sonne,Tomne,Tonnf,WeightNetA1,VeightNetA1,WeightNstA1,WeightNetA2,"
      "LongestOfAllNamesA1,KongestOfAllNamesA1,LongestOfAllNamesA2",
      ",");
  // Each right after each, itself too, so that every accessor meets every other on each path.
  std::string accessor;
  for (std::size_t first = 0; first < inOrder.size(); ++first) {
    for (std::size_t second = 0; second < inOrder.size(); ++second) {
      for (const auto index : {first, second}) {
        accessor = inOrder[index];
        EXPECT_EQ(record->Get(accessor), Value(std::to_string(index + 1))) << accessor;
      }
    }
  }
}

TEST_F(ErpStoreFile, TheTrailGivesThePeriodInSequenceWithJustTheFieldsAskedFor) {
  const auto reader =
      manager->ReadAuditTrail("thing", {period, {{"size", 0, 5}}, {"code", "size", "prts"}, true});
  const auto update = reader->NextElement().value();
  const auto insert = reader->NextElement().value();
  EXPECT_FALSE(reader->NextElement());
  EXPECT_EQ(update.currentObject->Get("getCode"), Value("last"));
  EXPECT_EQ(update.currentObject->Get("getSince"), Value());
  EXPECT_EQ(update.currentObject->GetNested("Parts")->Get("getParts_1"), Value("p"));
  EXPECT_EQ(update.originalObject->Get("getSize"), Value(1.0));
  EXPECT_FALSE(update.originalObject->Has("hasCode"));
  EXPECT_EQ(insert.currentObject->Get("getCode"), Value("first"));
  EXPECT_EQ(insert.originalObject, nullptr);
  EXPECT_EQ(manager->ReadAuditTrail("Thing", {period, {}, {"size"}})->NextElement()->originalObject,
            nullptr);
}

// Each of these rows reached the trail after the others, and as far as its text can tell lies
// before the period, after it or inside it.
TEST_F(ErpStoreFile, AnAuditTimeOfAnotherFormThatArrivedSinceFailsTheTrailWhateverThePeriod) {
  for (const auto& [stored, shown] : std::vector<std::pair<std::string, std::string>>{
           {"'2026-12-30T07:33:01'", "'2026-12-30T07:33:01'"},
           {"1798620781", "'1798620781'"},
           {"NULL", "NULL"},
           {"'yesterday'", "'yesterday'"},
           {"'2023-02-29 10:00:00'", "'2023-02-29 10:00:00'"},
           {"'2024-01-01 10:00:05.5'", "'2024-01-01 10:00:05.5'"},
       }) {
    file.Run(
        "DELETE FROM Trail WHERE Code = 'odd';"
        "INSERT INTO Trail (audit_time, audit_status, Code) VALUES (" +
        stored + ", 'I', 'odd')");
    ExpectError([&] { manager->ReadAuditTrail("Thing", {period}); },
                "audit_time of Trail holds " + shown + ", which is not yyyy-mm-dd hh:mm:ss");
  }
}

// A row written before one timed before the period's start was in the trail at the previous copy,
// which began its read at that start and checked it. Inside the period it still fails.
TEST_F(ErpStoreFile, AnAuditTimeOfAnotherFormThatThePreviousCopyFoundFailsOnlyInThePeriod) {
  const std::string end = "2024-01-01 10:00:09";
  for (const auto& [stored, start, codes] :
       std::vector<std::tuple<std::string, std::string, std::optional<std::string>>>{
           {"'yesterday'", "2024-01-01 10:00:00", "lastfirstlarge"},
           {"'2023-02-29 10:00:00'", "2024-01-01 10:00:00", "lastfirstlarge"},
           {"'2024-01-01 10:00:05.5'", "2024-01-01 10:00:00", std::nullopt},
           {"'yesterday'", "2024-01-01 09:59:58", std::nullopt},  // No row lies before the period.
           {"'yesterday'", "2024-01-01 10:00:10", ""},            // The start lies after the end.
       }) {
    file.Run(
        "DELETE FROM Trail WHERE Code = 'odd';"
        "INSERT INTO Trail (audit_seq, audit_time, audit_status, Code) VALUES (0, " +
        stored + ", 'I', 'odd')");
    const AuditPeriod window{Utc(start), Utc(end)};
    const auto read = [&] { return TrailCodes(window); };
    if (codes) {
      EXPECT_EQ(read(), *codes) << stored << " from " << start;
    } else {
      ExpectError(read, "audit_time of Trail holds " + stored + ", which is not");
    }
  }
}

// The previous copy took 10:00:00 as now and read. After it came the odd row, and then a row
// stamped in that same second, which does not show that the odd row was there.
TEST_F(ErpStoreFile, ARowOfTheSecondInWhichThePeriodStartsMayHaveComeAfterThePreviousCopy) {
  file.Run(
      "INSERT INTO Trail (audit_seq, audit_time, audit_status, Code) VALUES "
      "(10, 'yesterday', 'I', 'odd'), (11, '2024-01-01 10:00:00', 'I', 'same second')");
  ExpectError(
      [&] {
        TrailCodes({Utc("2024-01-01 10:00:00"), Utc("2024-01-01 10:00:09")});
      },
      "audit_time of Trail holds 'yesterday', which is not");
}

// Through the index, the check before a read finds the rows that arrived since the previous copy
// by the primary key and those of the period by their time, like the read itself. The rows that
// the previous copy found outside the period cost nothing.
TEST_F(ErpStoreFile, WithAnIndexOnAuditTimeAReadLooksOnlyAtTheRowsThatItCouldPassOver) {
  const auto steps = [&] {
    const StepsOnTheTrail counted;
    {
      const auto reader = ErpStore().CreateManager("m");
      reader->Initialize(folder.Path() / "erp.db");
      const auto elements = reader->ReadAuditTrail("Thing", {period, {{"size", 0, 5}}, {"code"}});
      while (elements->NextElement()) {
      }
    }
    return counted.Steps();
  };
  const auto fewRows = steps();
  file.Run(
      "INSERT INTO Trail (audit_seq, audit_time, audit_status, Code) SELECT -i, CASE i % 2 WHEN 0 "
      "THEN '2023-12-31 10:00:00' ELSE '2024-01-02 10:00:00' END, 'U', 'found' FROM " +
      Numbers(1000));
  EXPECT_GT(steps(), fewRows + 1000);
  file.Run("CREATE INDEX Trail_time ON Trail (audit_time)");
  const auto indexed = steps();
  file.Run("DELETE FROM Trail WHERE Code = 'found'");
  EXPECT_EQ(steps(), indexed);
}

}  // namespace
}  // namespace datacopy::rig
