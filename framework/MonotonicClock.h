#pragma once
// The one clock of intervals, time-outs and delays: a monotonic reading since an
// unspecified fixed start. An owner is handed the clock it measures with when it is
// made (a reference that must outlive it); where none is given it takes Steady().
// Tests hand a fake clock, so no test waits real time. The wall clock is only for
// dates that are shown or written (TimeCommon, the logs).
#include <chrono>
#include <cstdint>

namespace Corvane {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Never goes back; safe to call from any thread.
  virtual std::chrono::nanoseconds Now() const = 0;

  // Whole milliseconds of Now, truncated.
  std::int64_t NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Now()).count();
  }
  // NowMs cut to 32 bits, as KCP counts time: it wraps every 49.7 days, so two
  // readings are compared by their difference, never by their order.
  std::uint32_t NowMs32() const { return static_cast<std::uint32_t>(NowMs()); }

  // The process default: std::chrono::steady_clock.
  static const MonotonicClock& Steady();
};

}  // namespace Corvane
