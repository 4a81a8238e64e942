#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/error.h"
#include "platform/java_date.h"
#include "platform/text.h"
#include "rig/probe.h"
#include "rig/workspace.h"

namespace datacopy::rig {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline constexpr const char* kInjectedFault = "injected fault";

[[noreturn]] void InjectFault();

// The instant of a UTC text.
JavaDate Utc(const std::string& text);

// How often the piece stands in the text.
std::size_t Occurrences(const std::string& text, const std::string& piece);

// A workspace whose jobs run inside the test: on the real database, ERP store and files, with a
// clock that the test sets. The zone is one hour east of UTC, and two in summer.
class JobRig : public Workspace {
 public:
  // Each gives the exit code.
  int RunFields(const Lines& fields);
  int Copy(const std::string& table, int method, int platform = 1);

  // Runs statements on the ERP a minute from now, which is their datetime(), and lets another
  // minute pass.
  void ChangeErp(const std::string& sql);

  // A full copy, whose logs are then forgotten, and after it the sample's changes in the ERP.
  void CopyFullyAndChangeErp(const std::string& table);

  // Until the end of the next run, acts before each operation that begins with the text.
  void Before(const std::string& operation, const std::function<void()>& action);

  // The operations of the last run that begin with the text.
  Lines Operations(const std::string& beginning) const;

  JavaDate now = Utc("2024-04-04 11:05:09");
  Probe probe;
  bool hasInstance = true;

  // Of the last run.
  Lines instanceCalls;
  Lines messageBoxes;

 private:
  Lines operations_;
  std::vector<std::pair<std::string, std::function<void()>>> actions_;
};

class JobTest : public testing::Test, public JobRig {};

}  // namespace datacopy::rig
