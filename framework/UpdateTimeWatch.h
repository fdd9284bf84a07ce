#pragma once
// Measures periods in milliseconds on a monotonic stopwatch; paces worker threads.
// No remainder is kept: the next period counts from the moment of firing.
#include <cstdint>
#include <memory>

#include "framework/Stopwatch.h"

namespace Corvane {

class UpdateTimeWatch {
 public:
  UpdateTimeWatch() = default;
  UpdateTimeWatch(const UpdateTimeWatch&) = delete;
  UpdateTimeWatch& operator=(const UpdateTimeWatch&) = delete;
  virtual ~UpdateTimeWatch() = default;

  virtual bool init(int64_t tinternal, const MonotonicClock& clock = MonotonicClock::Steady()) {
    m_Internal = tinternal;
    m_Watch = std::make_unique<Stopwatch>(clock);
    m_Watch->Restart();
    m_PreTime = m_Watch->ElapsedMilliseconds();
    m_Ts = 0;
    return true;
  }

  // True once a period has passed since the last firing; after Dispose, false.
  virtual bool Check() {
    if (!m_Watch) return false;
    m_Ts = m_Watch->ElapsedMilliseconds() - m_PreTime;
    if (m_Ts < m_Internal) return false;
    m_PreTime = m_Watch->ElapsedMilliseconds();
    return true;
  }

  // The milliseconds of the last Check as seconds.
  float Elapsed() const { return static_cast<float>(static_cast<double>(m_Ts) / 1000.0); }

  virtual void Dispose() {
    if (!m_Watch) return;
    m_Watch->Stop();
    m_Watch.reset();
  }

 private:
  std::unique_ptr<Stopwatch> m_Watch;
  int64_t m_PreTime = 0;
  int64_t m_Ts = 0;
  int64_t m_Internal = 0;
};

}  // namespace Corvane
