/*
 * Counts updates up to a target, then calls the stored action with the two carried objects. Start
 * arms the trigger, Update counts and fires, and Recycle gives back the objects and the trigger
 * itself.
 */
#include "lockstep/FrameTrigger.h"

namespace Corvane {

void FrameTrigger::Start(int frames, TriggerAction act, IM_Recycle* obj1, IM_Recycle* obj2) {
  m_IsStart = true;
  m_Act = std::move(act);
  m_StartFrame = 0;
  m_TrgFrame = frames;
  TriggerTimes(1);
  m_obj1 = obj1;
  m_obj2 = obj2;
}

void FrameTrigger::Update(float /*seconds*/) {
  if (!m_IsStart || !HasTrigger()) return;
  ++m_StartFrame;
  // The count rises before this test, so Start with 3 frames fires on the third update.
  if (m_StartFrame >= m_TrgFrame) {
    if (m_Act) m_Act(TriggerFire{0, m_obj1, m_obj2});
    TriggerTimes(TriggerTimes() - 1);
  }
}

bool FrameTrigger::Init() {
  m_obj1 = nullptr;
  m_obj2 = nullptr;
  m_Act = nullptr;
  m_IsStart = false;
  m_StartFrame = 0;
  m_TrgFrame = 0;
  TriggerTimes(1);
  return true;
}

void FrameTrigger::Recycle() {
  // The carried objects go back first, because Init nulls both pointers.
  if (m_obj1 != nullptr) m_obj1->Recycle();
  if (m_obj2 != nullptr) m_obj2->Recycle();
  Init();
  MessagePool::Instance().Recycle(static_cast<IM_Recycle*>(this));
}

}  // namespace Corvane
