/*
 * Runs a whole job inside the test by calling its Main with probed versions of the real files,
 * databases and ERP, and with the rig itself as clock and message box. RunFields notes each
 * announced operation and fires the actions set with Before, then leaves the results in the rig
 * until the next run clears them.
 */
#include "rig/job_test.h"

#include <sstream>

#include "platform/instance_recorder.h"
#include "startup/run.h"

namespace datacopy::rig {
namespace {

// Reads the rig through a reference, so an action that changes now or hasInstance takes effect
// within the running job.
struct Surroundings final : Clock, Process, InstanceHandle {
  explicit Surroundings(JobRig& owner) : rig(owner) {}

  JavaDate GetCurrentJavaDate() const override { return rig.now; }
  std::string ProgramDirectory() override { return PROJECT_ROOT; }
  void SetTitle(const std::string& /*title*/) override {}
  void ShowMessageBox(const std::string& text) override { rig.messageBoxes.push_back(text); }
  std::unique_ptr<SyncInstance> getInstance(std::int16_t number) override {
    return rig.hasInstance ? InstanceRecorder(recorded).getInstance(number) : nullptr;
  }

  JobRig& rig;
  std::ostringstream recorded;
};

}  // namespace

void InjectFault() { throw Error(1, "Test", kInjectedFault); }

JavaDate Utc(const std::string& text) { return JavaDate::FromUtc(ParseDbDateTime(text).value()); }

std::size_t Occurrences(const std::string& text, const std::string& piece) {
  return Split(text, piece).size() - 1;
}

int JobRig::RunFields(const Lines& fields) {
  operations_.clear();
  messageBoxes.clear();
  probe.announce = [this](const std::string& operation) {
    operations_.push_back(operation);
    // An action may throw to make the operation fail, but must not call Before, which could move
    // the list during this loop.
    for (const auto& [beginning, action] : actions_) {
      if (operation.starts_with(beginning)) {
        action();
      }
    }
  };
  Surroundings surroundings(*this);
  const auto exitCode =
      Main(Join(fields, "{}"), {surroundings, *ProbedFiles(probe), *ProbedDatabases(probe),
                                *ProbedErp(probe), surroundings, surroundings});
  actions_.clear();
  instanceCalls = Split(surroundings.recorded.str(), "\n");
  // Drops the empty piece after the last line break; without any calls that is the single piece.
  instanceCalls.pop_back();
  return static_cast<int>(exitCode);
}

int JobRig::Copy(const std::string& table, int method, int platform) {
  return RunFields(Fields(table, method, platform));
}

// With now at 11:05:09 the change is dated 11:06:09 and the clock ends at 11:07:09, so it lies
// strictly between the copies before and after it. The transaction lets a job see all of it or
// nothing.
void JobRig::ChangeErp(const std::string& sql) {
  const auto changeTime = FormatDbDateTime((now + std::chrono::minutes(1)).Utc());
  Erp().Run("BEGIN;" + ReplaceAll(sql, "datetime()", "'" + changeTime + "'") + ";COMMIT");
  now = now + std::chrono::minutes(2);
}

void JobRig::CopyFullyAndChangeErp(const std::string& table) {
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_EQ(Copy(table, kFull), 0) << AllLogs();
  ForgetOutput();
  ChangeErp(ReadProjectFolder("sample/changes"));
}

void JobRig::Before(const std::string& operation, const std::function<void()>& action) {
  actions_.emplace_back(operation, action);
}

Lines JobRig::Operations(const std::string& beginning) const {
  Lines found;
  std::ranges::copy_if(operations_, std::back_inserter(found), [&](const std::string& operation) {
    return operation.starts_with(beginning);
  });
  return found;
}

}  // namespace datacopy::rig
