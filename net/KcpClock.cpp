/*
 * Supplies the default KcpClock, one shared stateless object over the standard steady clock.
 */
#include "net/KcpClock.h"

#include <chrono>

namespace Corvane {

namespace {
class SteadyKcpClock final : public KcpClock {
 public:
  std::uint64_t NowMs() const override {
    using namespace std::chrono;
    // The steady clock's epoch is unspecified, so only differences between two readings mean
    // anything.
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
};
}  // namespace

const KcpClock& KcpClock::Steady() {
  static const SteadyKcpClock clock;
  return clock;
}

}  // namespace Corvane
