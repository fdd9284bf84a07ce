#pragma once
// A monotonic clock that moves only when the test says so.
#include <atomic>
#include <chrono>

#include "framework/Stopwatch.h"

class FakeClock : public Corvane::MonotonicClock {
 public:
  std::chrono::nanoseconds Now() const override { return std::chrono::nanoseconds(m_Now.load()); }
  void Advance(std::chrono::nanoseconds by) { m_Now += by.count(); }

 private:
  std::atomic<long long> m_Now{1'000'000'000};
};
