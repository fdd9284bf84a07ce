#pragma once
// One shared stopwatch that can be switched off.
#include "framework/Stopwatch.h"
#include "framework/TInstance.h"

namespace Corvane {

class PStopWatch : public TInstance<PStopWatch> {
 public:
  bool Open() const noexcept { return m_bopen; }
  void Open(bool open) noexcept { m_bopen = open; }

  void Start() {
    if (m_bopen) m_Stopwatch.Restart();
  }
  // Seconds since Start; 0 when closed.
  double Stop() {
    if (!m_bopen) return 0;
    m_Stopwatch.Stop();
    return std::chrono::duration<double>(m_Stopwatch.Elapsed()).count();
  }

 private:
  bool m_bopen = false;
  Stopwatch m_Stopwatch;
};

}  // namespace Corvane
