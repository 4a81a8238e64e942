// Fails each database, ERP and file operation of a copy in turn.
#include <map>
#include <set>

#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

struct Scenario {
  const char* table;
  int method;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// Scenario. A failure then shows LABORRATES_full, for example, instead of the raw bytes of the
// struct.
void PrintTo(const Scenario& scenario, std::ostream* output) {
  *output << scenario.table << (scenario.method == kFull ? "_full" : "_incremental");
}

// The job goes on after a failure of these, and only logs it.
bool IsOnlyLogged(const std::string& operation) {
  // These are beginnings, so "UPDATE tstables SET in_use = 0" covers the release of the flag for
  // whichever table the WHERE clause names. An operation that matches none of them must make the
  // copy return 1 or 2.
  const Lines beginnings{"erp: session",
                         "erp: backend dates",
                         "SELECT productid",
                         "SELECT webdirectory",
                         "SELECT CWOC FROM CONFIGURATIONS",
                         "UPDATE STATISTICS",
                         "UPDATE tstables SET in_use = 0",
                         "database: close"};
  return std::ranges::any_of(beginnings,
                             [&](const std::string& text) { return operation.starts_with(text); });
}

// An undisturbed copy supplies the list of operations and the expected rows and keys. An index
// into that list then picks where the fault strikes in a later run, which works only while runs
// repeat the same sequence up to the fault. That is why each run starts from the same saved
// tables.
class FaultSweep : public JobRig, public testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override {
    probe.pageSize = 2;
    CopyFullyAndChangeErp(kWholeGroup);
    // The set drops the duplicate when the scenario's own table is CONFIGURATIONS, since creating
    // saved_CONFIGURATIONS twice would fail. The tables are saved after the ERP has changed, so a
    // restore leads back to the point where those changes still have to be copied.
    for (const auto& name : std::set<std::string>{table, "CONFIGURATIONS", "tstables"}) {
      Local().Run("CREATE TEMPORARY TABLE saved_" + name + " AS SELECT * FROM " + name);
      restore_ +=
          "DELETE FROM " + name + "; INSERT INTO " + name + " SELECT * FROM saved_" + name + ";";
    }
  }

  // Without the status and the service center: a change that is applied again can be an "M" where
  // it was an "I".
  std::set<std::string> RecordedKeys() const {
    std::set<std::string> keys;
    for (const auto& record : Records(table)) {
      // Only a deletion keeps its first letter. "IX@1" and "MX@1" both become "X", while "DX@1"
      // becomes "DX", so a deletion is not mistaken for a write of the same key.
      keys.insert(Split(record, "@").front().substr(record.front() == 'D' ? 0 : 1));
    }
    return keys;
  }

  // A table tied to configurations copies them too.
  std::map<std::string, Lines> RowsOfCopiedTables() {
    std::map<std::string, Lines> rows;
    for (const auto& name : {table, std::string("CONFIGURATIONS")}) {
      rows[name] = Local().SortedRowsOf(name);
    }
    return rows;
  }

  void ExpectAllArrived() {
    // The rows must match exactly, but further recorded keys are accepted, because a change may be
    // applied more than once.
    EXPECT_EQ(RowsOfCopiedTables(), undisturbedRows);
    EXPECT_THAT(RecordedKeys(), testing::IsSupersetOf(undisturbedKeys));
  }

  int CopyWithFaultAt(std::size_t failing) {
    Local().Run(restore_);
    ForgetOutput();
    // The counter starts at 0 right before the copy, so an index means the same here as in the
    // recorded list. With failing = 3 the fourth operation fails, and the counter then moves past
    // 3, so the fault strikes once and the cleanup after it can run.
    Before("", [failing, next = std::size_t{0}]() mutable {
      if (next++ == failing) {
        InjectFault();
      }
    });
    return Copy(table, GetParam().method);
  }

  void ExpectReported(const std::string& operation, int exitCode) {
    EXPECT_TRUE(exitCode == 1 || exitCode == 2 || IsOnlyLogged(operation)) << exitCode;
    EXPECT_THAT(AllLogs(), HasSubstr(kInjectedFault));
    // Only a flag whose release failed stays set.
    for (const auto& name : std::set<std::string>{table, "CONFIGURATIONS"}) {
      // The beginning includes the quoted table name, so a failed release of one table's flag
      // excuses that flag alone, and the other must still be 0.
      const auto release = "UPDATE tstables SET in_use = 0 WHERE tablename = N'" + name + "'";
      EXPECT_EQ(Booked(name, "in_use"), operation.starts_with(release) ? "1" : "0") << name;
    }
  }

  // A copy that closes its managers closes each one that it created also after a failure, and
  // only once the cause is in the data log.
  void ExpectManagersClosedAfterTheCause(std::size_t failing) {
    // These are the operations of the run that has just failed, so this check has to come before
    // ExpectNothingLost copies again.
    const auto operations = Operations("");
    const auto count = [&](const std::string& beginning) {
      return std::ranges::count_if(operations, [&](const std::string& operation) {
        return operation.starts_with(beginning);
      });
    };
    const bool failedToCreate = operations[failing].starts_with("erp: create ");
    // A create that fails leaves nothing to close: with three creates of which the last fails, two
    // closes are expected.
    EXPECT_EQ(count("erp: Close"), count("erp: create ") - (failedToCreate ? 1 : 0));
    const auto entry = "file: append to " + Path("logs/" + table).string();
    // When the append to the data log is itself the failing operation, the attempt counts as
    // logged.
    bool isLogged = operations[failing].starts_with(entry);
    for (auto operation = operations.begin() + static_cast<std::ptrdiff_t>(failing) + 1;
         operation != operations.end(); ++operation) {
      isLogged = isLogged || operation->starts_with(entry);
      EXPECT_TRUE(isLogged || !operation->starts_with("erp: Close")) << "closed before logged";
    }
  }

  void ExpectNothingLost() {
    // Any other lutm means that the failed copy booked a new time, so its rows must already be
    // complete. With this value the rows may still be missing, and the next copy has to bring
    // them.
    if (Booked(table, "lutm") != "2024-04-04 11:05:09") {
      ExpectAllArrived();
    }
    // A failed release leaves in_use at 1, so the flags are cleared by hand before the copy that
    // must succeed.
    Local().Run("UPDATE tstables SET in_use = 0");
    EXPECT_EQ(Copy(table, GetParam().method), 0);
    ExpectAllArrived();
  }

  // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
  // this initializer.
  const std::string table = GetParam().table;
  bool closesManagers = false;
  std::map<std::string, Lines> undisturbedRows;
  std::set<std::string> undisturbedKeys;

 private:
  std::string restore_;
};

TEST_P(FaultSweep, EveryFailureIsReportedAndNoChangeIsLost) {
  const auto rowsBefore = Local().SortedRowsOf(table);
  ASSERT_EQ(Copy(table, GetParam().method), 0);
  const auto operations = Operations("");
  closesManagers = !Operations("erp: Close").empty() &&
                   Operations("erp: Close").size() == Operations("erp: create ").size();
  undisturbedRows = RowsOfCopiedTables();
  undisturbedKeys = RecordedKeys();
  // If the undisturbed copy changed no row, the sweep could not tell a lost change from a copied
  // one.
  ASSERT_NE(undisturbedRows[table], rowsBefore);

  for (std::size_t failing = 0; failing < operations.size() && !HasFailure(); ++failing) {
    SCOPED_TRACE(operations[failing]);
    ExpectReported(operations[failing], CopyWithFaultAt(failing));
    if (closesManagers) {
      ExpectManagersClosedAfterTheCause(failing);
    }
    ExpectNothingLost();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Copies, FaultSweep,
    testing::Values(Scenario{"LABORRATES", kFull}, Scenario{"CONFIGURATIONS", kFull},
                    Scenario{"OBJECTS", kFull}, Scenario{"LABORRATES", kIncremental},
                    Scenario{"CONFIGURATIONS", kIncremental}, Scenario{"OBJECTS", kIncremental},
                    Scenario{"SERVICEEMPLOYEES", kIncremental},
                    Scenario{"PRICEBOOKS", kIncremental},
                    Scenario{"SOLDTOBUSINESSPARTNERS", kIncremental},
                    Scenario{"PRODUCTCATEGORYTAXMATRIX", kIncremental},
                    Scenario{"ERPPARAMETERS", kIncremental}));

}  // namespace
}  // namespace datacopy::rig
