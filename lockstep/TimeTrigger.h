#pragma once
// Fires once after a number of seconds of accumulated updates.
#include "lockstep/TriggerAction.h"

namespace Corvane {

class TimeTrigger : public PooledTrigger {
 public:
  void Start(float seconds, TriggerAction act, IM_Recycle* obj1, IM_Recycle* obj2);
  void Update(float seconds) override;
  bool Init() override;
  void Recycle() override;

  float StartTime() const { return m_StartTime; }
  bool IsStart() const { return m_IsStart; }

 private:
  TriggerAction m_Act;
  float m_StartTime = 0;
  float m_TrgTime = 0;
  bool m_IsStart = false;
  IM_Recycle* m_obj1 = nullptr;
  IM_Recycle* m_obj2 = nullptr;
};

}  // namespace Corvane
