#pragma once
// The client's wall-clock time as Unix time, and conversions between Unix time
// stamps and local civil date-times (ticks of 100 ns, as MathUtils counts them).
#include <chrono>
#include <cstdint>

#include "framework/MathUtils.h"

namespace Corvane {

class TimeCommon {
 public:
  using DateTime = MathUtils::DateTime;

  TimeCommon() = delete;

  // Ticks (100 ns since 0001-01-01) of 1970-01-01 00:00:00 UTC.
  static constexpr int64_t epoch = 621355968000000000LL;

  // Milliseconds since the Unix epoch, truncated toward zero.
  static int64_t ClientNow() { return ClientNow(std::chrono::system_clock::now()); }
  static int64_t ClientNow(std::chrono::system_clock::time_point utcNow);
  // Whole seconds since the Unix epoch, truncated toward zero.
  static int64_t ClientNowSeconds() { return ClientNowSeconds(std::chrono::system_clock::now()); }
  static int64_t ClientNowSeconds(std::chrono::system_clock::time_point utcNow);

  // The local civil time of a Unix time stamp in seconds.
  static DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp);
  // Seconds from the local civil form of the Unix epoch to dateTime, whose clock value
  // is taken as it stands.
  static int64_t DateTimeToUnixTimestamp(DateTime dateTime);
  static int64_t DateTimeToUnixTimestamp_Now();
};

}  // namespace Corvane
