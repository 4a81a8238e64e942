#pragma once

#include <chrono>

#include "platform/java_date.h"

namespace datacopy {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual JavaDate GetCurrentJavaDate() const = 0;
};

class SystemClock final : public Clock {
 public:
  JavaDate GetCurrentJavaDate() const override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return JavaDate(std::chrono::floor<std::chrono::seconds>(now));
  }
};

}  // namespace datacopy
