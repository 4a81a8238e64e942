// Measures the real executable against its floors and limits. Exits with 1 when one is missed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>

#include <unistd.h>

#include "bare_loop.h"
#include "counted_work.h"
#include "platform/text.h"
#include "rig/workspace.h"
#include "server/postgres_database.h"

namespace datacopy::bench {
namespace {

using rig::kFull;
using rig::kIncremental;
using rig::Workspace;

constexpr double kMegabyte = 1e6;
constexpr double kGiga = 1e9;
constexpr double kMemoryLimit = 24;

// A table, and how record i of it is made from the sample's first record.
struct Subject {
  std::string table;
  std::string source;
  std::vector<std::string>
      numberedMembers;  // The key, and what else differs from record to record.
};

const Subject kAddresses{"ADDRESSES", "Addresses", {"AddressCode"}};
const Subject kConfigurations{
    "CONFIGURATIONS", "Configurations", {"Configuration", "ServiceCenter"}};
const Subject kPartners{"SOLDTOBUSINESSPARTNERS", "SoldToBusinessPartners", {"BusinessPartner"}};
const Subject kLaborRates{"LABORRATES", "LaborRates", {}};
const Subject kNumberedLaborRates{"LABORRATES", "LaborRates", {"LaborRate"}};

struct Measurement {
  double seconds = 0;
  double megabytes = 0;
};

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Flushes what earlier work left to write, so that the disk does not write it back during the next.
double SettledSecondsOf(const std::function<void()>& work) {
  sync();
  return SecondsOf(work);
}

// The ratios of the rounds of a measurement: their median and how far they spread.
struct Ratios {
  explicit Ratios(std::vector<double> ratios) : rounds(ratios.size()) {
    std::ranges::sort(ratios);
    median = ratios[rounds / 2];
    lowest = ratios.front();
    firstQuarter = ratios[rounds / 4];
    lastQuarter = ratios[rounds - 1 - rounds / 4];
    highest = ratios.back();
  }

  std::size_t rounds;
  double median;
  double lowest;
  double firstQuarter;  // The ratio below which a quarter of the rounds lie.
  double lastQuarter;   // The ratio above which a quarter of the rounds lie.
  double highest;
};

class Site : public Workspace {
 public:
  Site(const Subject& subject, int records) : subject_(subject) {
    auto members = Erp().Rows("SELECT name FROM pragma_table_info('" + subject.source + "')");
    for (const auto& numbered : subject.numberedMembers) {
      std::ranges::replace(members, numbered, "printf('%07d', i)");
    }
    Erp().Run("CREATE TEMPORARY TABLE model AS SELECT * FROM " + subject.source +
              " LIMIT 1; DELETE FROM " + subject.source + "; INSERT INTO " + subject.source +
              " SELECT " + Join(members, ", ") + " FROM " + rig::Numbers(records) +
              ", model; PRAGMA journal_mode = DELETE");
  }

  // Puts an update of every nth record into the audit trail.
  void ChangeEvery(int nth) {
    Erp().Run("INSERT INTO " + subject_.source +
              "_audit SELECT NULL, '2001-01-01 00:00:00', 'U', * FROM " + subject_.source +
              " WHERE rowid % " + std::to_string(nth) + " = 0");
  }

  // The job's command for a copy of the table.
  Command Job(int method, int platform) {
    return {DATACOPY_EXECUTABLE, Join(Fields(subject_.table, method, platform), "{}")};
  }

  // An incremental copy reads the trail from the last-update time, by default the whole trail.
  Measurement Copy(int method, int platform, const std::string& lastUpdate = "NULL") {
    Ready(lastUpdate);
    // Through `time`: the peak of a child of this process would include this process's own memory.
    auto command = Job(method, platform);
    command.insert(command.begin(), {"time", "-f", "%M"});
    rig::ProcessResult result;
    const double seconds =
        SettledSecondsOf([&] { result = rig::ChildProcess(command, Path("")).Wait(); });
    if (result.exitCode != 0) {
      throw std::runtime_error("The copy failed: " + result.errors + AllLogs());
    }
    return {seconds, std::stod(result.errors) * 1024 / kMegabyte};
  }

  // The same copy, counted: the instructions of the job's process, start-up and all.
  double CountCopy(int method, int platform, const std::string& lastUpdate = "NULL") {
    Ready(lastUpdate);
    return CountInstructions(Job(method, platform), Path("")).total;
  }

  int CountCopySyncs(int method, int platform, const std::string& lastUpdate = "NULL") {
    return CountSyncsFromTheStart(Job(method, platform), lastUpdate);
  }

  // Those of any command that works on the site, from the state in which a copy starts.
  int CountSyncsFromTheStart(const Command& command, const std::string& lastUpdate = "NULL") {
    Ready(lastUpdate);
    return CountSyncs(command, Path(""));
  }

  double XmlMegabytes() const {
    return static_cast<double>(file_size(Path("web/100") / MasterDataFiles().at(0))) / kMegabyte;
  }

 private:
  // Every copy starts from the same state: no output of an earlier one, and the same last-update
  // time.
  void Ready(const std::string& lastUpdate) {
    ForgetOutput();
    Local().Run("UPDATE tstables SET lutm = " + lastUpdate);
  }

  const Subject& subject_;
};

// Addresses on a fresh database of the private server, filled by SQL with a row for each record.
class ServerSite : public Site {
 public:
  explicit ServerSite(int records) : Site(kAddresses, records) {
    UseLocalDatabase(server_);
    server_.Run(
        "INSERT INTO ADDRESSES (COMP, CADR, UPD_FLAG) SELECT 100, lpad(i::text, 7, '0'), 0 "
        "FROM generate_series(1, " +
        std::to_string(records) +
        ") i; ANALYZE ADDRESSES; "
        "ALTER TABLE ADDRESSES SET (autovacuum_enabled = false)");
  }

  // A full copy leaves a dead row version for each row it marks and each it deletes. The server
  // clears them, and writes its changed pages, only when told: so each copy starts from the same
  // table and meets no vacuum or checkpoint at a moment of chance.
  void Settle() {
    server_.Run("VACUUM ADDRESSES");
    server_.Run("CHECKPOINT");
  }

 private:
  rig::PostgresDatabase server_;
};

// The ratios of two timings taken in turns, so that a drifting machine slows both alike. Every
// other round runs the reference first, so that neither always follows the other.
Ratios TakeTurns(int rounds, const std::function<double()>& measured,
                 const std::function<double()>& reference) {
  std::vector<double> ratios;
  std::vector<double> seconds;
  for (int round = 0; round < rounds; ++round) {
    const bool referenceFirst = round % 2 == 1;
    const double before = referenceFirst ? reference() : 0;
    seconds.push_back(measured());
    ratios.push_back(seconds.back() / (referenceFirst ? before : reference()));
  }
  std::printf("%8.3f s  ", Median(seconds));
  return Ratios(std::move(ratios));
}

class Report {
 public:
  // The median is held to the limit, if the line has one.
  void Ratio(const std::string& work, const Ratios& ratios, std::optional<double> limit) {
    Line(work, ratios.median, limit, "x ");
    std::printf("  middle half %.2f-%.2f, all %.2f-%.2f, %zu rounds\n", ratios.firstQuarter,
                ratios.lastQuarter, ratios.lowest, ratios.highest, ratios.rounds);
    std::fflush(stdout);
  }

  void Memory(const std::string& work, double megabytes, double limit) {
    std::printf("%12s", "");
    Line("peak memory, " + work, megabytes, limit, "MB");
    std::printf("\n");
    std::fflush(stdout);
  }

  // Counted instructions against those of a reference.
  void Counted(const std::string& work, double instructions, double reference, double limit) {
    std::printf("%12s", "");
    Line(work, instructions / reference, limit, "x ");
    std::printf("  %.3f G against %.3f G\n", instructions / kGiga, reference / kGiga);
    std::fflush(stdout);
  }

  // Counted syncs against a reference number of them.
  void CountedSyncs(const std::string& work, int syncs, int reference, double limit) {
    std::printf("%12s", "");
    Line(work, static_cast<double>(syncs) / reference, limit, "x ");
    std::printf("  %d against %d\n", syncs, reference);
    std::fflush(stdout);
  }

  // Both make the same number of syncs.
  void Syncs(const std::string& work, int job, int bare) {
    std::printf("%12s%-72s %4d and %4d (equal) %s\n", "", work.c_str(), job, bare,
                job == bare ? "ok" : "MISSED");
    allHold_ = allHold_ && job == bare;
    std::fflush(stdout);
  }

  bool AllHold() const { return allHold_; }

 private:
  void Line(const std::string& work, double value, std::optional<double> limit, const char* unit) {
    std::printf("%-72s %7.2f %s ", work.c_str(), value, unit);
    if (limit) {
      std::printf("(limit %6.2f) %s", *limit, value <= *limit ? "ok" : "MISSED");
      allHold_ = allHold_ && value <= *limit;
    } else {
      std::printf("%-20s", "(a figure)");
    }
  }

  bool allHold_ = true;
};

// What the job executes more than the bare loop, in parts, each also as a share of the loop's.
void PrintSplit(const std::vector<std::pair<std::string, double>>& parts, double bare) {
  for (const auto& [part, instructions] : parts) {
    std::printf("%16s%-68s %7.3f G, %5.2f of the loop's\n", "", part.c_str(), instructions / kGiga,
                instructions / bare);
  }
  std::fflush(stdout);
}

void MeasureFullCopy(Report& report) {
  Site site(kAddresses, 100'000);
  site.Copy(kFull, 1);
  const auto bare = [&] {
    return SettledSecondsOf([&] { CopyAddressesBare(site.Path("erp.db"), site.Path("local.db")); });
  };
  const auto job = [&] { return site.Copy(kFull, 1).seconds; };
  report.Ratio("full copy of 100,000 addresses / bare loop", TakeTurns(15, job, bare),
               std::nullopt);
}

// Fewer than the timed copies: under valgrind a row takes some fifty times as long.
constexpr int kCountedRecords = 20'000;

void CountFullCopy(Report& report) {
  Site site(kAddresses, kCountedRecords);
  site.Copy(kFull, 1);
  const Command bare{DATACOPY_BARE_COPY, site.Path("erp.db"), site.Path("local.db")};
  const auto job = site.Job(kFull, 1);
  report.Counted("instructions, full copy of 20,000 addresses / bare loop",
                 CountInstructions(job, site.Path("")).total,
                 CountInstructions(bare, site.Path("")).total, 1.10);
  report.Syncs("syncs to disk, the same copies", CountSyncs(job, site.Path("")),
               CountSyncs(bare, site.Path("")));
}

void CountFullCopyOnServer(Report& report) {
  ServerSite site(kCountedRecords);
  site.Copy(kFull, 2);
  const Command bareCopy{DATACOPY_BARE_COPY, site.Path("erp.db"), "--odbc",
                         site.Local().ConnectionString()};
  site.Settle();
  const auto job = CountInstructions(site.Job(kFull, 2), site.Path(""), Profile::ByFileAndFunction);
  site.Settle();
  const auto bare = CountInstructions(bareCopy, site.Path(""), Profile::ByFileAndFunction);
  report.Counted("instructions of the client, the same copies on PostgreSQL", job.total, bare.total,
                 1.45);
  // The table list is read on a connection of its own before the copy.
  const double tableList = job.InFunction("datacopy::LoadTableList");
  const double ownCode = job.InFiles({"datacopy", "libstdc++", "libgcc_s"}) -
                         bare.InFiles({"datacopy_bare_copy", "libstdc++", "libgcc_s"});
  PrintSplit({{"its own code", ownCode},
              {"the table list, on a connection of its own", tableList},
              {"the driver and the C library, for wide texts and the other calls",
               job.total - bare.total - ownCode - tableList}},
             bare.total);
}

// Gives the site with the table filled.
std::unique_ptr<Site> MeasureFullCopyMemory(Report& report, const Subject& subject, int records) {
  auto site = std::make_unique<Site>(subject, records);
  const auto intoEmpty = site->Copy(kFull, 1);
  const auto overExisting = site->Copy(kFull, 1);
  report.Memory("full copy of " + std::to_string(records) + " " + subject.source,
                std::max(intoEmpty.megabytes, overExisting.megabytes), kMemoryLimit);
  return site;
}

// A site of the subject whose trail holds an update of each of its records, copied before.
std::unique_ptr<Site> EveryRecordChanged(const Subject& subject, int records) {
  auto site = std::make_unique<Site>(subject, records);
  site->Copy(kFull, 1);
  site->ChangeEvery(1);
  return site;
}

// Fewer changes than the timed copies: under valgrind a change takes some fifty times as long.
constexpr int kCountedChanges = 1'000;

// The cost per change of an incremental copy as the changes grow tenfold, counted. The instructions
// are those of 10,000 changes against ten times those of 1,000: both hold the job's start-up, which
// the smaller holds ten times over, so that a cost per change that stays the same gives a little
// less than 1. The job commits each change, but the embedded database syncs only when it writes its
// log back into the file, after some thousand pages, and once more when the job closes it: the
// syncs grow with the pages that the changes write, and strace, which slows the job only a little,
// counts them at the sizes of the timed copies.
void CountManyChanges(Report& report, const Subject& subject, Site& small, Site& large) {
  const auto tenth = EveryRecordChanged(subject, kCountedChanges);
  report.Counted("instructions per change, 10,000 / 1,000 " + subject.source,
                 small.CountCopy(kIncremental, 1), 10 * tenth->CountCopy(kIncremental, 1), 1.3);
  report.CountedSyncs("syncs per change, 100,000 / 10,000 " + subject.source,
                      large.CountCopySyncs(kIncremental, 1),
                      10 * small.CountCopySyncs(kIncremental, 1), 1.3);
}

// The syncs of an incremental copy against those of its floor, the bare loop that commits each
// change on its own with the job's settings: both sync only at a checkpoint, and a build that syncs
// at each commit makes some thousand. A ratio, not an equal count: the job also syncs its output
// file and folder, and its bookkeeping and statistics can bring one checkpoint more.
void CountChangeSyncs(Report& report) {
  const auto site = EveryRecordChanged(kNumberedLaborRates, kCountedChanges);
  const Command bare{DATACOPY_BARE_COPY, site->Path("erp.db"), site->Path("local.db"), "--changes"};
  report.CountedSyncs("syncs, 1,000 changes of LaborRates / bare loop",
                      site->CountCopySyncs(kIncremental, 1), site->CountSyncsFromTheStart(bare),
                      3.0);
}

void MeasureManyChanges(Report& report, const Subject& subject) {
  const auto small = EveryRecordChanged(subject, 10'000);
  const auto large = EveryRecordChanged(subject, 100'000);
  CountManyChanges(report, subject, *small, *large);
  Measurement last;
  const auto ratio = TakeTurns(
      3, [&] { return (last = large->Copy(kIncremental, 1)).seconds; },
      [&] { return 10 * small->Copy(kIncremental, 1).seconds; });
  report.Ratio("cost per change, 100,000 / 10,000 " + subject.source, ratio, std::nullopt);
  report.Memory("100,000 changes of " + subject.source, last.megabytes,
                kMemoryLimit + 6 * large->XmlMegabytes());
}

// How much more the same incremental copy may execute on a larger site than on a smaller one. Both
// counts hold the job's start-up, which is the same for both.
constexpr double kGrowthLimit = 1.5;

void MeasureFewChanges(Report& report, Site& millionAddresses) {
  Site small(kAddresses, 10'000);
  small.Copy(kFull, 2);
  small.ChangeEvery(100);
  millionAddresses.ChangeEvery(10'000);
  report.Counted("instructions, 100 changes on 1,000,000 / on 10,000 addresses",
                 millionAddresses.CountCopy(kIncremental, 2), small.CountCopy(kIncremental, 2),
                 kGrowthLimit);
  const auto ratio = TakeTurns(
      21, [&] { return millionAddresses.Copy(kIncremental, 2).seconds; },
      [&] { return small.Copy(kIncremental, 2).seconds; });
  report.Ratio("100 changes, on 1,000,000 / on 10,000 addresses", ratio, std::nullopt);
}

// One labor rate, whose trail holds one change in the period beside older changes before it.
class LongTrailSite : public Site {
 public:
  explicit LongTrailSite(int older) : Site(kLaborRates, 1) {
    Erp().Run(
        "INSERT INTO LaborRates_audit SELECT NULL, '2001-01-01 00:00:00', 'U', LaborRates.* "
        "FROM LaborRates, " +
        rig::Numbers(older) +
        "; INSERT INTO LaborRates_audit SELECT NULL, '2011-01-01 00:00:00', 'U', * FROM "
        "LaborRates");
    Copy(kFull, 1);
  }

  double CopyTheChange() { return Copy(kIncremental, 1, kPeriodStart).seconds; }
  double CountTheChange() { return CountCopy(kIncremental, 1, kPeriodStart); }

 private:
  static constexpr const char* kPeriodStart = "'2010-01-01 00:00:00'";
};

void MeasureOneChangeBesideALongTrail(Report& report) {
  LongTrailSite small(10'000);
  LongTrailSite large(1'000'000);
  report.Counted("instructions, one change beside 1,000,000 / 10,000 older trail rows",
                 large.CountTheChange(), small.CountTheChange(), kGrowthLimit);
  const auto ratio = TakeTurns(
      21, [&] { return large.CopyTheChange(); }, [&] { return small.CopyTheChange(); });
  report.Ratio("one change, beside 1,000,000 / 10,000 trail rows before its period", ratio,
               std::nullopt);
}

void MeasureFullCopyOnServer(Report& report) {
  ServerSite site(100'000);
  const auto bare = [&] {
    site.Settle();
    return SettledSecondsOf(
        [&] { CopyAddressesBareOverOdbc(site.Path("erp.db"), site.Local().ConnectionString()); });
  };
  const auto job = [&] {
    site.Settle();
    return site.Copy(kFull, 2).seconds;
  };
  report.Ratio("full copy of 100,000 addresses / bare loop, on PostgreSQL",
               TakeTurns(11, job, bare), 1.10);
}

void MeasureFewChangesOnServer(Report& report) {
  ServerSite small(10'000);
  ServerSite large(1'000'000);
  small.ChangeEvery(100);
  large.ChangeEvery(10'000);
  // The client's work: what the server does for it shows only in the time.
  report.Counted("PostgreSQL client instructions, 100 changes on 1,000,000 / 10,000 rows",
                 large.CountCopy(kIncremental, 2), small.CountCopy(kIncremental, 2), kGrowthLimit);
  const auto ratio = TakeTurns(
      21, [&] { return large.Copy(kIncremental, 2).seconds; },
      [&] { return small.Copy(kIncremental, 2).seconds; });
  report.Ratio("100 changes, on 1,000,000 / on 10,000 addresses, on PostgreSQL", ratio,
               std::nullopt);
}

bool MeasureAll() {
  Report report;
  MeasureFullCopy(report);
  CountFullCopy(report);
  MeasureManyChanges(report, kConfigurations);
  MeasureManyChanges(report, kPartners);
  CountChangeSyncs(report);
  MeasureFullCopyMemory(report, kConfigurations, 100'000);
  MeasureFullCopyMemory(report, kConfigurations, 1'000'000);
  MeasureFullCopyMemory(report, kAddresses, 100'000);
  MeasureFewChanges(report, *MeasureFullCopyMemory(report, kAddresses, 1'000'000));
  MeasureOneChangeBesideALongTrail(report);
  MeasureFullCopyOnServer(report);
  CountFullCopyOnServer(report);
  MeasureFewChangesOnServer(report);
  return report.AllHold();
}

}  // namespace
}  // namespace datacopy::bench

int main() {
  try {
    return datacopy::bench::MeasureAll() ? 0 : 1;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 2;
  }
}
