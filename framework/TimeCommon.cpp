/*
 * Counts 100 ns ticks since the Unix epoch and divides them down, and shifts time stamps by the
 * offset localtime_r reports. The DateTime conversions depend on the local zone; the ClientNow
 * results do not.
 */
#include "framework/TimeCommon.h"

#include <ctime>

namespace Corvane {
namespace {
using Ticks = MathUtils::Ticks;

// The local zone's offset from UTC at a given instant.
std::chrono::seconds LocalOffsetAt(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

int64_t TicksSinceEpoch(std::chrono::system_clock::time_point utc) {
  return std::chrono::duration_cast<Ticks>(utc.time_since_epoch()).count();
}
}  // namespace

int64_t TimeCommon::ClientNow(std::chrono::system_clock::time_point utcNow) {
  return TicksSinceEpoch(utcNow) / 10000;
}

int64_t TimeCommon::ClientNowSeconds(std::chrono::system_clock::time_point utcNow) {
  return TicksSinceEpoch(utcNow) / 10000000;
}

TimeCommon::DateTime TimeCommon::UnixTimeStampToDateTime(int64_t unixTimeStamp) {
  const DateTime utc = DateTime(std::chrono::seconds(unixTimeStamp));
  return utc + LocalOffsetAt(static_cast<std::time_t>(unixTimeStamp));
}

int64_t TimeCommon::DateTimeToUnixTimestamp(DateTime dateTime) {
  // The offset used is that of 1970, whatever date is passed. With UTC+8 in force then, the local
  // epoch reads 08:00, so 09:00 that day gives 3600.
  const DateTime localEpoch = DateTime(Ticks(0)) + LocalOffsetAt(0);
  return std::chrono::duration_cast<std::chrono::seconds>(dateTime - localEpoch).count();
}

int64_t TimeCommon::DateTimeToUnixTimestamp_Now() { return DateTimeToUnixTimestamp(MathUtils::Now()); }

}  // namespace Corvane
