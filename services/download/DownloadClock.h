#pragma once
// The one clock the download reads: the stall and deadline checks take "now" from
// here and nowhere else.
#include <chrono>

namespace Corvane {

struct DownloadClock {
  using duration = std::chrono::steady_clock::duration;
  using time_point = std::chrono::steady_clock::time_point;

  static time_point Now() { return std::chrono::steady_clock::now(); }
};

}  // namespace Corvane
