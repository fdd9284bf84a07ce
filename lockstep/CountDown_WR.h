#pragma once
// Counts the last whole seconds of a match aloud: one tick sound per second, a last
// sound at zero. At most one step per call.
#include "framework/CNodeBehaviour.h"

namespace Corvane {

class WorldBase;

class CountDown_WR : public CNodeBehaviour {
 public:
  static constexpr int TickSound = 6104;
  static constexpr int LastSound = 6105;

  explicit CountDown_WR(WorldBase* world = nullptr) : m_World(world) {}

  void UpdateCurTime(float remainingSeconds);
  int TrgCount() const { return m_TrgCount; }
  void SetTrgCount(int count) { m_TrgCount = count; }

 private:
  WorldBase* m_World;
  int m_TrgCount = 0;
};

}  // namespace Corvane
