#pragma once
// A stopwatch over a monotonic clock. The clock is replaceable so that timing code
// can be tested with a fake clock instead of real waits.
#include <chrono>
#include <cstdint>

namespace Corvane {

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual std::chrono::nanoseconds Now() const = 0;
  // std::chrono::steady_clock.
  static const MonotonicClock& System();
};

class Stopwatch {
 public:
  explicit Stopwatch(const MonotonicClock& clock = MonotonicClock::System()) : m_Clock(&clock) {}

  void Start() {
    if (m_Running) return;
    m_StartedAt = m_Clock->Now();
    m_Running = true;
  }
  void Stop() {
    if (!m_Running) return;
    m_Accumulated += m_Clock->Now() - m_StartedAt;
    m_Running = false;
  }
  void Reset() {
    m_Accumulated = {};
    m_Running = false;
  }
  void Restart() {
    Reset();
    Start();
  }
  bool IsRunning() const noexcept { return m_Running; }
  std::chrono::nanoseconds Elapsed() const {
    return m_Running ? m_Accumulated + (m_Clock->Now() - m_StartedAt) : m_Accumulated;
  }
  int64_t ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
  }

 private:
  const MonotonicClock* m_Clock;
  std::chrono::nanoseconds m_StartedAt{};
  std::chrono::nanoseconds m_Accumulated{};
  bool m_Running = false;
};

}  // namespace Corvane
