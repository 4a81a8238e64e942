/*
 * Runs a command under callgrind or strace and turns the tool's text output into counts. Both
 * counters start the command through RunUnder, which throws on a failed run, so a count comes from
 * a run that succeeded. CountInstructions reads the total from the error output and, if asked, has
 * ReadProfile break it down by file and function. The tools' output files lie in the given folder
 * and are removed once read.
 */
#include "counted_work.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "rig/child_process.h"

namespace datacopy::bench {
namespace {

namespace fs = std::filesystem;

// valgrind and strace pass on the exit code of the command they run, so this check catches its
// failure as well as the tool's.
rig::ProcessResult RunUnder(Command tool, const Command& command, const fs::path& folder) {
  tool.insert(tool.end(), command.begin(), command.end());
  auto result = rig::ChildProcess(tool, folder).Wait();
  if (result.exitCode != 0) {
    throw std::runtime_error(tool.front() + " " + command.front() + " failed: " + result.errors);
  }
  return result;
}

double NumberWithCommas(std::string text) {
  // std::stod stops at a comma: "1,234" would give 1 instead of 1234.
  std::erase(text, ',');
  return std::stod(text);
}

// "/usr/lib/x86_64-linux-gnu/libpq.so.5.15" is "libpq".
std::string FileName(const std::string& path) {
  const auto name = fs::path(path).filename().string();
  return name.substr(0, name.find(".so"));
}

// "datacopy::Recordset::Update()" and "ns::F(int) const" are "datacopy::Recordset::Update" and
// "ns::F".
std::string FunctionName(const std::string& signature) {
  return signature.substr(0, signature.find('('));
}

// Each line of callgrind_annotate's listing: the cost, then "file:function [object]".
void ReadListing(const std::string& listing,
                 const std::function<void(double, const std::string&, const std::string&)>& take) {
  // The file part ends at the first colon, so "1,200 (12.5%)  a.cpp:ns::F(int)
  // [/usr/lib/libpq.so.5]" gives 1200, "ns::F(int)" and the library's path. Headings and other
  // lines that don't match are skipped.
  static const std::regex kLine(R"(^\s*([0-9,]+) \([ 0-9.]+%\)  [^:]*:(.*) \[(.*)\]$)");
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    if (std::smatch match; std::regex_match(line, match, kLine)) {
      take(NumberWithCommas(match[1]), match[2], match[3]);
    }
  }
}

// Reads the profile twice. The first listing gives each function's own cost, which can be added up
// by file; the inclusive one also holds the cost of callees, so adding it up would count work
// twice.
void ReadProfile(const fs::path& profile, Instructions& counted) {
  const Command annotate{"callgrind_annotate", "--threshold=100"};
  ReadListing(RunUnder(annotate, {profile}, profile.parent_path()).output,
              [&](double cost, const std::string& /*function*/, const std::string& object) {
                counted.inFile[FileName(object)] += cost;
              });
  auto inclusive = annotate;
  inclusive.emplace_back("--inclusive=yes");
  ReadListing(RunUnder(inclusive, {profile}, profile.parent_path()).output,
              [&](double cost, const std::string& function, const std::string& /*object*/) {
                auto& known = counted.inFunction[FunctionName(function)];
                // Overloads share a name once their parameters are cut off. The largest cost
                // stands for them: 300 for F(int) and 500 for F(long) give 500.
                known = std::max(known, cost);
              });
}

}  // namespace

// A file without an entry adds 0, as a process need not load each library asked for.
double Instructions::InFiles(const std::vector<std::string>& files) const {
  double sum = 0;
  for (const auto& file : files) {
    const auto found = inFile.find(file);
    sum += found == inFile.end() ? 0 : found->second;
  }
  return sum;
}

// Throws for an unknown name, so that a renamed function does not pass as one that costs nothing.
// It also throws if the count was made without a profile.
double Instructions::InFunction(const std::string& function) const {
  const auto found = inFunction.find(function);
  if (found == inFunction.end()) {
    throw std::runtime_error("The profile has no function " + function + ".");
  }
  return found->second;
}

Instructions CountInstructions(const Command& command, const fs::path& folder, Profile profile) {
  const auto callgrindOut = folder / "callgrind.out";
  const auto result =
      RunUnder({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + callgrindOut.string()},
               command, folder);
  static const std::regex kCollected(R"(Collected : ([0-9]+))");
  std::smatch collected;
  if (!std::regex_search(result.errors, collected, kCollected)) {
    throw std::runtime_error("callgrind counted nothing: " + result.errors);
  }
  Instructions counted{.total = std::stod(collected[1])};
  if (profile == Profile::ByFileAndFunction) {
    ReadProfile(callgrindOut, counted);
  }
  fs::remove(callgrindOut);
  return counted;
}

int CountSyncs(const Command& command, const fs::path& folder) {
  const auto trace = folder / "syncs.trace";
  // Through a filter in the kernel, strace stops the process only for the calls it counts.
  RunUnder({"strace", "-f", "-qq", "--seccomp-bpf", "-e", "trace=fsync,fdatasync", "-o", trace},
           command, folder);
  std::ifstream lines(trace);
  const auto count = std::count(std::istreambuf_iterator<char>(lines), {}, '\n');
  fs::remove(trace);
  return static_cast<int>(count);
}

}  // namespace datacopy::bench
