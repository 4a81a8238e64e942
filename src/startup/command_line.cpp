/*
 * Splits the command line into fields once, in the constructor, and reads them by position.
 * ValidateCommandLine checks them in a fixed order and builds the settings; the table id is read
 * on its own by TableID. The messages are held by reference and must outlive the object.
 */
#include "startup/command_line.h"

#include "platform/text.h"
#include "startup/startup_error.h"
#include "support/numbers.h"

namespace datacopy {
namespace {

enum FieldIndex : std::size_t {
  kConnString,
  kDBName,
  kTableID,
  kSyncMethod,
  kLogDirectory,
  kBusComponent,
  kStatusJobNumber,
  kReserved,
  kDatabasePlatform,
  kInstanceNumber,
  kTableGroup,
  kStandalone,
};

constexpr int kTooFewFields = 9999;
constexpr int kBadSyncMethod = 2021003;
constexpr int kBadStatusJobNumber = 2021004;
constexpr int kBadPlatform = 2021005;

// The number at the start of the text, blanks skipped; 0 when there is none.
double LeadingNumber(const std::string& text) {
  // Blanks inside the number go too: "1 2 - A" reads as 12.
  const auto packed = ReplaceAll(text, " ", "");
  std::string_view rest = packed;
  return TakeNumber(rest).value_or(0);
}

}  // namespace

CommandLine::CommandLine(const std::string& text, Messages& messages)
    : fields_(Split(text, "{}")), messages_(messages) {}

JobSettings CommandLine::ValidateCommandLine() const {
  // Seven fields pass here. A line that ends before the table group, the eleventh field, still
  // fails, in Field at the latest.
  if (fields_.size() <= kStatusJobNumber) {
    throw StartupError(messages_, kTooFewFields, messages_.GetText("SLBL0232"),
                       "iTOV Data Copy - Start");
  }
  JobSettings settings;
  settings.syncMethod = SyncMethod{RequireOneOrTwo(kSyncMethod, kBadSyncMethod, "SLBL0235")};
  const auto statusJob = NumberOf(Field(kStatusJobNumber));
  if (!statusJob) {
    throw FieldError(kStatusJobNumber, kBadStatusJobNumber, "SLBL0237");
  }
  // A negative number is stored as 0 and switches the table status off below, so -1 and 0 differ
  // only in that flag.
  settings.StatusJobNumber = *statusJob >= 0 ? ToWhole<Long>(*statusJob) : 0;
  settings.database = {
      Trim(Field(kConnString)), Trim(Field(kDBName)),
      DatabasePlatform{RequireOneOrTwo(kDatabasePlatform, kBadPlatform, "SLBL0234")}};
  settings.InstanceNumber = ToWhole<Integer>(NumberOf(Field(kInstanceNumber)).value_or(0));
  settings.TreeGroupId = Trim(Field(kTableGroup));
  // The twelfth field counts by being there, whatever it holds; with a thirteenth the mode is off.
  settings.StandaloneMode = fields_.size() == kStandalone + 1;
  settings.TableStatusEnabled = *statusJob >= 0 && !settings.StandaloneMode;
  settings.LogDirectory = Trim(Field(kLogDirectory));
  settings.BusComponent = Trim(Field(kBusComponent));
  return settings;
}

Integer CommandLine::TableID() const { return ToWhole<Integer>(LeadingNumber(Field(kTableID))); }

std::string CommandLine::LogDirectory() const {
  // Tested here, as Main calls this while it handles an error, where the throw of Field would
  // escape.
  return fields_.size() > kLogDirectory ? Field(kLogDirectory) : "";
}

const std::string& CommandLine::Field(std::size_t index) const {
  if (index >= fields_.size()) {
    throw StartupError(messages_, kIndexError,
                       "Field " + std::to_string(index) + " of the command line is missing.");
  }
  return fields_[index];
}

int CommandLine::RequireOneOrTwo(std::size_t index, int errorNumber, const char* messageKey) const {
  const auto number = NumberOf(Field(index));
  // A field that is no number gives an empty optional, which equals neither, so it fails here as
  // 1.5 does.
  if (number != 1.0 && number != 2.0) {
    throw FieldError(index, errorNumber, messageKey);
  }
  return static_cast<int>(*number);
}

Error CommandLine::FieldError(std::size_t index, int errorNumber, const char* messageKey) const {
  return StartupError(messages_, errorNumber, messages_.GetText(messageKey, {Field(index)}));
}

}  // namespace datacopy
