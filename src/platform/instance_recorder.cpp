#include "platform/instance_recorder.h"

#include <algorithm>
#include <vector>

#include "platform/text.h"

namespace datacopy {
namespace {

std::string OnOneLine(const std::string& text) {
  auto line = ReplaceAll(text, "\r\n", " ");
  std::ranges::replace_if(
      line,
      [](char character) { return character == '\t' || character == '\r' || character == '\n'; },
      ' ');
  return line;
}

class RecordedInstance final : public SyncInstance {
 public:
  explicit RecordedInstance(std::ostream& output) : output_(output) {}

  void writeToMessageBox(const DateTime& time, const std::string& text) override {
    Record({"writeToMessageBox", FormatTimeOfDay(time), OnOneLine(text)});
  }

  void WriteToAlertBox(const DateTime& time, const std::string& text) override {
    Record({"WriteToAlertBox", FormatTimeOfDay(time), OnOneLine(text)});
  }

  void UpdateSyncStatus(int tableId, SyncStatus status) override {
    Record({"UpdateSyncStatus", std::to_string(tableId), std::to_string(static_cast<int>(status))});
  }

  void UpdateStatusByTable(std::int32_t statusJobNumber, int tableId, TableStatus status,
                           const std::string& text) override {
    Record({"UpdateStatusByTable", std::to_string(statusJobNumber), std::to_string(tableId),
            std::to_string(static_cast<int>(status)), OnOneLine(text)});
  }

 private:
  void Record(const std::vector<std::string>& call) {
    output_ << Join(call, "\t") + "\n" << std::flush;
  }

  std::ostream& output_;
};

}  // namespace

std::unique_ptr<SyncInstance> InstanceRecorder::getInstance(std::int16_t /*instanceNumber*/) {
  return std::make_unique<RecordedInstance>(output_);
}

}  // namespace datacopy
