#pragma once
// Fires once after a number of updates; a trigger of 0 or 1 frames fires on its
// first update.
#include "lockstep/TriggerAction.h"

namespace Corvane {

class FrameTrigger : public PooledTrigger {
 public:
  void Start(int frames, TriggerAction act, IM_Recycle* obj1, IM_Recycle* obj2);
  void Update(float seconds) override;
  bool Init() override;
  void Recycle() override;

  IM_Recycle* Obj1() const { return m_obj1; }

 private:
  TriggerAction m_Act;
  int m_StartFrame = 0;
  int m_TrgFrame = 0;
  bool m_IsStart = false;
  IM_Recycle* m_obj1 = nullptr;
  IM_Recycle* m_obj2 = nullptr;
};

}  // namespace Corvane
