#include "platform/java_date.h"

#include <ctime>

namespace datacopy {
namespace {

DateTime FieldsOf(std::time_t instant, std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
  std::tm fields{};
  breakDown(&instant, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
          fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

JavaDate JavaDate::FromUtc(const DateTime& utc) {
  namespace chrono = std::chrono;
  const chrono::sys_days day = chrono::year{utc.year} / utc.month / utc.day;
  return JavaDate(day.time_since_epoch() + chrono::hours{utc.hours} + chrono::minutes{utc.minutes} +
                  chrono::seconds{utc.seconds});
}

JavaDate JavaDate::FromLocal(const DateTime& local) {
  auto fields = ToCalendarFields(local);
  return JavaDate(std::chrono::seconds{std::mktime(&fields)});
}

DateTime JavaDate::Utc() const { return FieldsOf(instant_.count(), gmtime_r); }

DateTime JavaDate::Local() const { return FieldsOf(instant_.count(), localtime_r); }

bool JavaDate::IsNullDate() const {
  const auto local = Local();
  return local.year < 1900 || (local.year == 1900 && local.month == 1);
}

}  // namespace datacopy
