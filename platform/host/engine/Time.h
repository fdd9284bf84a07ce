#pragma once
// The frame clock: scaled and unscaled seconds of the last frame and since start,
// the time scale and the frame count. The frame driver advances it.
#include <algorithm>
#include <cstdint>

namespace Host {

class Time {
 public:
  float DeltaTime() const { return m_DeltaTime; }
  float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
  float TimeScale() const { return m_TimeScale; }
  // Negative scales make no sense for a clock; they read as 0 (time stands still).
  void SetTimeScale(float scale) { m_TimeScale = std::max(scale, 0.0f); }
  double TimeSinceStart() const { return m_Time; }
  double UnscaledTimeSinceStart() const { return m_UnscaledTime; }
  uint64_t FrameCount() const { return m_FrameCount; }

  void Advance(float unscaledSeconds) {
    m_UnscaledDeltaTime = std::max(unscaledSeconds, 0.0f);
    m_DeltaTime = m_UnscaledDeltaTime * m_TimeScale;
    m_Time += m_DeltaTime;
    m_UnscaledTime += m_UnscaledDeltaTime;
    ++m_FrameCount;
  }

 private:
  float m_DeltaTime = 0.0f;
  float m_UnscaledDeltaTime = 0.0f;
  float m_TimeScale = 1.0f;
  double m_Time = 0.0;
  double m_UnscaledTime = 0.0;
  uint64_t m_FrameCount = 0;
};

}  // namespace Host
