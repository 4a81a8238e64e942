// The configurations and two of their tied tables, copied incrementally by the real program as two
// schedules that overlap start it, while the ERP changes and now and then a job is killed.
#include <chrono>
#include <list>
#include <map>
#include <random>
#include <thread>
#include <tuple>

#include "rig/job_test.h"

namespace datacopy::rig {
namespace {

constexpr unsigned kSeed = 60;
constexpr int kRounds = 48;
constexpr int kKilled = 128 + 9;
const Lines kTables{"CONFIGURATIONS", "CONFIGURATIONVERSIONS", "TAXRATES"};

// Records in the table "faults" what the rules forbid: a last-update time that moves back, and a
// configuration written while no job holds their flag.
std::string Watch() {
  std::string sql =
      "CREATE TABLE faults (fault TEXT);"
      "CREATE TRIGGER moved_back AFTER UPDATE OF lutm ON tstables WHEN NEW.lutm < OLD.lutm BEGIN "
      "INSERT INTO faults VALUES (NEW.tablename || ' moved back from ' || OLD.lutm || ' to ' || "
      "NEW.lutm); END;";
  for (const char* change : {"insert", "update", "delete"}) {
    sql += "CREATE TRIGGER unflagged_" + std::string(change) + " AFTER " + change +
           " ON CONFIGURATIONS WHEN (SELECT in_use FROM tstables WHERE tablename = "
           "'CONFIGURATIONS') IS NOT 1 BEGIN INSERT INTO faults VALUES ('CONFIGURATIONS " +
           change + " without their flag'); END;";
  }
  return sql;
}

std::string Audit(const std::string& source, const std::string& where, char status) {
  return "INSERT INTO " + source + "_audit SELECT NULL, datetime(), '" + status + "', * FROM " +
         source + " WHERE " + where + ";";
}

std::string TwoDigits(std::size_t number) {
  return (number < 10 ? "0" : "") + std::to_string(number);
}

// Whether a data log counts the rows of a copy, of the job's own table or of the configurations.
bool HasCounts(const std::string& log) { return log.find("\"Rows ") != std::string::npos; }

// The entries of a data log other than its dates and counts.
std::string ErrorsIn(const std::string& log) {
  Lines errors;
  for (const auto& entry : Split(log, "\n")) {
    const auto line = Trim(entry, "\r");
    if (!line.empty() && !line.starts_with("Date: ") && !HasCounts(line)) {
      errors.push_back(line);
    }
  }
  return Join(errors, " ");
}

// The sorted rows of a table. A deleted contract leaves empty texts where a full copy has none.
Lines Comparable(TestDatabase& database, const std::string& table) {
  Lines columns;
  for (const auto& column : database.Rows("SELECT name FROM pragma_table_info('" + table + "')")) {
    columns.push_back(column == "CSCO" || column == "CDSC" ? "COALESCE(" + column + ", '')"
                                                           : column);
  }
  auto rows = database.Rows("SELECT " + Join(columns, ", ") + " FROM " + table);
  std::ranges::sort(rows);
  return rows;
}

// The rows of the first that the second lacks; both are sorted.
Lines Lacking(const Lines& rows, const Lines& others) {
  Lines lacking;
  std::ranges::set_difference(rows, others, std::back_inserter(lacking));
  return lacking;
}

class OverlappingSchedules : public testing::Test, public Workspace {
 protected:
  void SetUp() override {
    reference_.Run("BEGIN;" + ReadFile(PROJECT_ROOT "/schema/sqlite.sql") + "COMMIT;");
    ASSERT_EQ(Start(Fields(kWholeGroup, kFull)).Wait().exitCode, 0) << AllLogs();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Start(Fields("CONFIGURATIONS", kIncremental)).Wait().exitCode, 0);
    jobTime_ = static_cast<std::size_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count());
    Local().Run(Watch());
  }

  // A few changes, then the three jobs. Some rounds change the ERP while the jobs run, and some
  // kill one of them. After any other round some job has copied the configurations and their
  // contracts up to a moment after every change.
  void PlayRound(int round) {
    ForgetOutput();
    const auto before = TiedTables();
    ChangeErp(1 + Below(5));
    if (Below(3) == 0) {
      StartJustBeforeASecondTurns();
    }
    auto jobs = StartJobs();
    const bool changing = Below(3) == 0;
    if (changing) {
      ChangeErp(1 + Below(3), jobTime_ / 3);
    }
    const auto ended = EndJobs(jobs);
    Judge(round, ended, before);
    if (!ended.killed.empty()) {
      Local().Run(
          "UPDATE tstables SET in_use = 0 WHERE tablename IN ('CONFIGURATIONS', "
          "'CONFIGURATIONVERSIONS', 'TAXRATES')");
    } else if (!changing) {
      CompareConfigurations(round);
    }
  }

  void ExpectWhatAFullCopyGives() {
    for (const auto& table : kTables) {
      const auto copied = Comparable(Local(), table);
      const auto full = FullCopy(table);
      EXPECT_THAT(Lacking(copied, full), IsEmpty())
          << table << " has rows that a full copy has not";
      EXPECT_THAT(Lacking(full, copied), IsEmpty()) << table << " lacks rows of a full copy";
    }
  }

  int InUseReports() const {
    int reports = 0;
    for (const auto& table : kTables) {
      reports += exits_.contains(table + " 3") ? exits_.at(table + " 3") : 0;
    }
    return reports;
  }

  std::string Exits() const {
    std::string text;
    for (const auto& [exit, count] : exits_) {
      text += exit + ": " + std::to_string(count) + "\n";
    }
    return text;
  }

  Lines faults_;

 private:
  using Jobs = std::list<std::pair<std::string, ChildProcess>>;

  struct Ended {
    std::map<std::string, int> exitCodes;
    std::string killed;
  };

  // In a random order, in some rounds close together and in others up to a job's time apart.
  Jobs StartJobs() {
    auto tables = kTables;
    std::ranges::shuffle(tables, random_);
    const auto apart = Below(2) == 0 ? 1 : jobTime_;
    Jobs jobs;
    for (const auto& table : tables) {
      const Lines command{DATACOPY_EXECUTABLE, Join(Fields(table, kIncremental), "{}")};
      jobs.emplace_back(std::piecewise_construct, std::forward_as_tuple(table),
                        std::forward_as_tuple(command, Path("")));
      Pause(apart);
    }
    return jobs;
  }

  // Now and then kills the job started last at a random moment, and waits for the others.
  Ended EndJobs(Jobs& jobs) {
    Ended ended;
    if (Below(5) == 0) {
      auto& [table, job] = jobs.back();
      Pause(jobTime_);
      ended.killed = table;
      ended.exitCodes[table] = job.Kill().exitCode;
    }
    for (auto& [table, job] : jobs) {
      if (table != ended.killed) {
        ended.exitCodes[table] = job.Wait().exitCode;
      }
    }
    return ended;
  }

  void Judge(int round, const Ended& ended, const std::map<std::string, Lines>& before) {
    const auto now = TiedTables();
    for (const auto& [table, exitCode] : ended.exitCodes) {
      ++exits_[table + " " + std::to_string(exitCode)];
      const auto where = "round " + std::to_string(round) + ", " + table;
      if (exitCode != 0 && exitCode != 3 && !(table == ended.killed && exitCode == kKilled)) {
        faults_.push_back(where + " ended with " + std::to_string(exitCode) + ": " +
                          ErrorsIn(DataLog(table)));
      }
      const bool changed = now.contains(table) && now.at(table) != before.at(table);
      if (exitCode == 3 && (changed || HasCounts(DataLog(table)))) {
        faults_.push_back(where + " was copied by a job that found it in use");
      }
    }
    if (ended.killed.empty() && Local().Single("SELECT sum(in_use) FROM tstables") != "0") {
      faults_.push_back("round " + std::to_string(round) + " left a flag set");
    }
  }

  // Reports a difference once, in the round in which it shows.
  void CompareConfigurations(int round) {
    const auto copied = Comparable(Local(), "CONFIGURATIONS");
    const auto full = FullCopy("CONFIGURATIONS");
    const auto difference = Join(Lacking(copied, full), ", ") + " where a full copy has " +
                            Join(Lacking(full, copied), ", ");
    if (copied != full && difference != reported_) {
      faults_.push_back("round " + std::to_string(round) + ", CONFIGURATIONS has " + difference);
    }
    reported_ = copied == full ? "" : difference;
  }

  // The rows that a full copy gives, in a database of their own.
  Lines FullCopy(const std::string& table) {
    auto& local = Local();
    UseLocalDatabase(reference_);
    reference_.Run("DELETE FROM " + table);
    EXPECT_EQ(Start(Fields(table, kFull)).Wait().exitCode, 0) << DataLog(table);
    UseLocalDatabase(local);
    return Comparable(reference_, table);
  }

  // The rows and the last-update time of each tied table, which only its own job changes.
  std::map<std::string, Lines> TiedTables() {
    std::map<std::string, Lines> tables;
    for (const auto& table : kTables) {
      if (table != "CONFIGURATIONS") {
        tables[table] = Local().SortedRowsOf(table);
        tables[table].push_back(Booked(table, "lutm"));
      }
    }
    return tables;
  }

  void ChangeErp(std::size_t changes, std::size_t pause = 0) {
    while (changes-- > 0) {
      Pause(pause);
      Erp().Run(RandomChange());
    }
  }

  std::string RandomChange() {
    const auto configurations = Erp().Rows("SELECT Configuration FROM Configurations");
    const auto pick = Below(8);
    if (configurations.empty() || pick == 0) {
      // A deleted configuration does not come back: its old contract changes would follow it.
      return ChangeConfiguration("'CN" + std::to_string(++newConfigurations_) + "'");
    }
    const auto configuration = Enquote(configurations[Below(configurations.size())], "'");
    switch (pick) {
      case 1:
      case 2:
        return ChangeConfiguration(configuration);
      case 3:
      case 4:
      case 5:
        return ChangeContract("Configuration = " + configuration);
      case 6:
        return ChangeVersion(configuration);
      default:
        return ChangeTaxRate(configuration);
    }
  }

  std::string ChangeConfiguration(const std::string& configuration) {
    const auto description = Text();
    const auto center = Center();
    return ChangeRow(
        "Configurations", "Configuration = " + configuration,
        "(Configuration, ConfigurationDescription, ServiceCenter, LaborRate) VALUES (" +
            configuration + ", " + description + ", " + center + ", 'STD')",
        "ConfigurationDescription = " + description + ", ServiceCenter = " + center);
  }

  // Every field of a contract has a value: the copy writes only those that the trail row has.
  std::string ChangeContract(const std::string& where) {
    const auto contract = [&](char status) {
      return Audit("ConfigurationContracts", where, status);
    };
    const auto set = "UPDATE Configurations SET Contract = 'SC" + TwoDigits(Below(100)) +
                     "', ContractDescription = " + Text() +
                     ", ContractEffectiveDate = " + Date("2024") +
                     ", ContractExpiryDate = " + Date("2028") + " WHERE " + where + ";";
    if (Erp().Rows("SELECT 1 FROM ConfigurationContracts WHERE " + where).empty()) {
      return set + contract('I');
    }
    if (Below(3) == 0) {
      return contract('D') +
             "UPDATE Configurations SET Contract = NULL, ContractDescription = NULL, "
             "ContractEffectiveDate = NULL, ContractExpiryDate = NULL WHERE " +
             where + ";";
    }
    return set + contract('U');
  }

  std::string ChangeVersion(const std::string& configuration) {
    const auto version = std::to_string(1 + Below(3));
    const auto description = Text();
    const auto status = std::to_string(1 + Below(6));
    const auto date = Date("2025");
    return ChangeRow("ConfigurationVersions",
                     "Configuration = " + configuration + " AND ConfigurationVersion = " + version,
                     "VALUES (" + configuration + ", " + description + ", " + version + ", " +
                         status + ", " + date + ")",
                     "VersionDescription = " + description + ", VersionStatus = " + status +
                         ", TransactionDate = " + date);
  }

  std::string ChangeTaxRate(const std::string& configuration) {
    const auto level = std::to_string(1 + Below(2));
    const std::string effective = Below(2) == 0 ? "'2023-01-01 00:00:00'" : "'2024-01-01 00:00:00'";
    const auto rate = std::to_string(Below(40)) + ".25";
    const auto calculated = Date("2023");
    return ChangeRow("TaxRates",
                     "Configuration = " + configuration +
                         " AND PreferredEngineer = 'E001' AND ProductCategory = 'PARTS' AND Level "
                         "= " +
                         level + " AND EffectiveDate = " + effective,
                     "(Configuration, PreferredEngineer, ProductCategory, Level, EffectiveDate, "
                     "TaxBaseAmount, StateTax, CalculationDate) VALUES (" +
                         configuration + ", 'E001', 'PARTS', " + level + ", " + effective +
                         ", 100, " + rate + ", " + calculated + ")",
                     "StateTax = " + rate + ", CalculationDate = " + calculated);
  }

  // Inserts the row when the source has none, and otherwise updates or now and then deletes it,
  // each with its trail row.
  std::string ChangeRow(const std::string& source, const std::string& where,
                        const std::string& values, const std::string& assignments) {
    if (Erp().Rows("SELECT 1 FROM " + source + " WHERE " + where).empty()) {
      return "INSERT INTO " + source + " " + values + ";" + Audit(source, where, 'I');
    }
    if (Below(4) == 0) {
      return Audit(source, where, 'D') + "DELETE FROM " + source + " WHERE " + where + ";";
    }
    return "UPDATE " + source + " SET " + assignments + " WHERE " + where + ";" +
           Audit(source, where, 'U');
  }

  std::string Text() {
    const Lines pieces{"Lift", "hoist", "'", "é", "&", "<b>", "東"};
    Lines words;
    for (auto count = 1 + Below(3); count > 0; --count) {
      words.push_back(pieces[Below(pieces.size())]);
    }
    return Enquote(Join(words, " "), "'");
  }

  std::string Center() {
    const Lines centers{"NORTH", "SOUTH", "EAST"};
    return Enquote(centers[Below(centers.size())], "'");
  }

  std::string Date(const std::string& year) {
    return "'" + year + "-" + TwoDigits(1 + Below(12)) + "-" + TwoDigits(1 + Below(28)) + " " +
           TwoDigits(Below(24)) + ":00:00'";
  }

  // Periods that end in different seconds give different last-update times.
  void StartJustBeforeASecondTurns() {
    const auto now = std::chrono::system_clock::now();
    std::this_thread::sleep_until(std::chrono::ceil<std::chrono::seconds>(now) -
                                  std::chrono::milliseconds(Below(jobTime_ / 2 + 1)));
  }

  void Pause(std::size_t most) {
    std::this_thread::sleep_for(std::chrono::milliseconds(Below(most + 1)));
  }

  std::size_t Below(std::size_t limit) { return random_() % limit; }

  SqliteDatabase reference_{Path("reference.db")};
  std::mt19937 random_{kSeed};
  int newConfigurations_ = 0;
  std::size_t jobTime_ = 0;  // in milliseconds
  std::map<std::string, int> exits_;
  std::string reported_;
};

TEST_F(OverlappingSchedules, CopyTheConfigurationsOneJobAtATimeAndLoseNoChange) {
  for (int round = 1; round <= kRounds; ++round) {
    PlayRound(round);
  }
  ForgetOutput();
  for (const auto& table : kTables) {
    EXPECT_EQ(Start(Fields(table, kIncremental)).Wait().exitCode, 0) << DataLog(table);
  }
  EXPECT_THAT(faults_, IsEmpty()) << Exits();
  EXPECT_THAT(Local().Rows("SELECT fault, count(*) FROM faults GROUP BY fault"), IsEmpty());
  EXPECT_GT(InUseReports(), 0) << "The schedules never overlapped.\n" << Exits();
  ExpectWhatAFullCopyGives();
}

}  // namespace
}  // namespace datacopy::rig
