#pragma once
// Watches one transfer against a minimum rate and a deadline. Time is cut into
// windows from the start; a window that received fewer bytes than the rate asks for
// ends the transfer, and so does reaching the deadline. Times are readings of the
// download's monotonic clock.
#include <chrono>
#include <cstdint>


namespace Corvane {

class TransferPace {
 public:
  struct Rule {
    int64_t minBytesPerSecond = 0;   // 0: no rate check
    std::chrono::milliseconds window{0};
    std::chrono::nanoseconds deadline = std::chrono::nanoseconds::max();
  };
  enum class Verdict { Go, TooSlow, PastDeadline };

  TransferPace(const Rule& rule, std::chrono::nanoseconds start);

  // received: the bytes of the body so far. Once not Go, stays so.
  Verdict Check(std::chrono::nanoseconds now, int64_t received);

 private:
  Rule m_Rule;
  std::chrono::nanoseconds m_WindowStart;
  int64_t m_WindowBytes = 0;  // received when the window started
  Verdict m_Verdict = Verdict::Go;
};

}  // namespace Corvane
