#pragma once

#include <ostream>

#include "platform/instance_handler.h"

namespace datacopy {

// Writes each call on the instance object as one line: its name and arguments, separated by tabs.
class InstanceRecorder final : public InstanceHandle {
 public:
  explicit InstanceRecorder(std::ostream& output) : output_(output) {}
  std::unique_ptr<SyncInstance> getInstance(std::int16_t instanceNumber) override;

 private:
  std::ostream& output_;
};

}  // namespace datacopy
