#pragma once

#include <chrono>

#include "platform/date_time.h"

namespace datacopy {

// A date of the ERP: one instant, in whole seconds. It is never shifted; its UTC fields and its
// local fields are two views, each by the offset that the zone had at that very instant.
class JavaDate {
 public:
  constexpr explicit JavaDate(std::chrono::seconds sinceEpoch) : instant_(sinceEpoch) {}
  static JavaDate FromUtc(const DateTime& utc);
  static JavaDate FromLocal(const DateTime& local);

  DateTime Utc() const;
  DateTime Local() const;

  // The ERP writes "no date" as a local date in January 1900 or before.
  bool IsNullDate() const;

  JavaDate operator+(std::chrono::seconds later) const { return JavaDate(instant_ + later); }
  bool operator==(const JavaDate&) const = default;
  bool operator<(const JavaDate& other) const { return instant_ < other.instant_; }

 private:
  std::chrono::seconds instant_;
};

}  // namespace datacopy
