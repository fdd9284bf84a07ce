/*
 * Keeps finished running time in one total and adds the span still open when Elapsed is read, so
 * time spent stopped is not counted.
 */
#pragma once
// Accumulates running time, read from the clock it is given.
#include <chrono>
#include <cstdint>

#include "framework/MonotonicClock.h"

namespace Corvane {

class Stopwatch {
 public:
  explicit Stopwatch(const MonotonicClock& clock = MonotonicClock::Steady()) : m_Clock(&clock) {}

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
    // Started at 10 ns, stopped at 15, started again at 40 and read at 42, this gives 5 + 2 = 7
    // ns.
    return m_Running ? m_Accumulated + (m_Clock->Now() - m_StartedAt) : m_Accumulated;
  }
  int64_t ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
  }

 private:
  // Not owned: the clock must outlive the stopwatch.
  const MonotonicClock* m_Clock;
  std::chrono::nanoseconds m_StartedAt{};
  std::chrono::nanoseconds m_Accumulated{};
  bool m_Running = false;
};

}  // namespace Corvane
