#pragma once
// A monotonic clock that moves only when the test says so; it may be read from
// worker threads while the test advances it.
#include <atomic>
#include <chrono>

#include "framework/MonotonicClock.h"

namespace Corvane::Testing {

class FakeClock final : public MonotonicClock {
 public:
  // Starts at one second by default, so that no stamp taken from it is zero.
  explicit FakeClock(std::chrono::nanoseconds start = std::chrono::seconds(1)) : m_Now(start.count()) {}

  std::chrono::nanoseconds Now() const override { return std::chrono::nanoseconds(m_Now.load()); }
  void Advance(std::chrono::nanoseconds by) { m_Now += by.count(); }

 private:
  std::atomic<std::chrono::nanoseconds::rep> m_Now;
};

}  // namespace Corvane::Testing
