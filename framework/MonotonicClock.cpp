/*
 * Adapts std::chrono::steady_clock to the MonotonicClock interface through one stateless instance,
 * built on the first Steady call; C++ makes that initialization thread-safe.
 */
#include "framework/MonotonicClock.h"

namespace Corvane {
namespace {
class SteadyClock final : public MonotonicClock {
 public:
  std::chrono::nanoseconds Now() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
  }
};
}  // namespace

const MonotonicClock& MonotonicClock::Steady() {
  static const SteadyClock clock;
  return clock;
}

}  // namespace Corvane
