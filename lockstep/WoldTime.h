#pragma once
// The world clock: total time and total frame turns.
#include <cstdint>

#include "framework/CNodeBehaviour.h"

namespace Corvane {

class WoldTime : public CNodeBehaviour {
 public:
  void Update(float seconds) override {
    ++m_TotalFrameCount;
    m_TotalTime += seconds;
  }
  void Reset() {
    m_TotalTime = 0;
    m_TotalFrameCount = 0;
  }
  void LogCurWorldTime() const {}

  float TotalTime() const { return m_TotalTime; }
  uint32_t TotalFrameCount() const { return m_TotalFrameCount; }

 private:
  float m_TotalTime = 0;
  uint32_t m_TotalFrameCount = 0;
};

}  // namespace Corvane
