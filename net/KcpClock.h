#pragma once
// The millisecond clock of the KCP service. Monotonic, so the resend interval and the
// time-outs are immune to changes of the wall clock; tests replace it.
#include <cstdint>

namespace Corvane {

class KcpClock {
 public:
  virtual ~KcpClock() = default;
  virtual std::uint64_t NowMs() const = 0;

  // The process's steady clock.
  static const KcpClock& Steady();
};

}  // namespace Corvane
