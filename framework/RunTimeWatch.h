#pragma once
// Measures how long a scope took: started on construction, read after Dispose.
#include <chrono>
#include <memory>

#include "framework/Stopwatch.h"

namespace Corvane {

class RunTimeWatch {
 public:
  explicit RunTimeWatch(const MonotonicClock& clock = MonotonicClock::Steady())
      : m_watch(std::make_unique<Stopwatch>(clock)) {
    m_watch->Start();
  }

  void Dispose() {
    if (!m_watch) return;
    m_watch->Stop();
    m_Elapsed = m_watch->Elapsed();
    m_watch.reset();
  }

  // Zero before Dispose.
  std::chrono::nanoseconds Elapsed() const noexcept { return m_Elapsed; }

 private:
  std::unique_ptr<Stopwatch> m_watch;
  std::chrono::nanoseconds m_Elapsed{};
};

}  // namespace Corvane
