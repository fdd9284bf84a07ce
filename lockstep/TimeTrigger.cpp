/*
 * Adds up elapsed seconds and runs its action once they reach the target, which uses up the single
 * firing set by Start.
 */
#include "lockstep/TimeTrigger.h"

namespace Corvane {

void TimeTrigger::Start(float seconds, TriggerAction act, IM_Recycle* obj1, IM_Recycle* obj2) {
  m_IsStart = true;
  m_Act = std::move(act);
  m_StartTime = 0;
  m_TrgTime = seconds;
  TriggerTimes(1);
  m_obj1 = obj1;
  m_obj2 = obj2;
}

void TimeTrigger::Update(float seconds) {
  if (!m_IsStart || !HasTrigger()) return;
  m_StartTime += seconds;
  if (m_StartTime >= m_TrgTime) {
    // Passes the real total, overshoot included: a 0.6 s target stepped by 0.25 reports 0.75.
    if (m_Act) m_Act(TriggerFire{m_StartTime, nullptr, nullptr});
    TriggerTimes(TriggerTimes() - 1);
  }
}

bool TimeTrigger::Init() {
  m_obj1 = nullptr;
  m_obj2 = nullptr;
  m_Act = nullptr;
  m_IsStart = false;
  m_StartTime = 0;
  m_TrgTime = 0;
  TriggerTimes(1);
  return true;
}

void TimeTrigger::Recycle() {
  // Carried objects go back first, because Init clears the pointers to them.
  if (m_obj1 != nullptr) m_obj1->Recycle();
  if (m_obj2 != nullptr) m_obj2->Recycle();
  Init();
  MessagePool::Instance().Recycle(static_cast<IM_Recycle*>(this));
}

}  // namespace Corvane
