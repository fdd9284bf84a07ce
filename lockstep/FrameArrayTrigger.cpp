#include "lockstep/FrameArrayTrigger.h"

namespace Corvane {

FrameArrayTrigger::~FrameArrayTrigger() {
  // Only reached when the pool drops a trigger it cannot keep; its entries were
  // recycled already. Anything left belongs to this trigger alone.
  for (auto* t : m_ListFmTg) t->Recycle();
}

void FrameArrayTrigger::Start() {
  TriggerTimes(static_cast<int32_t>(m_ListFmTg.size()));
  m_IsStart = true;
}

void FrameArrayTrigger::Update(float seconds) {
  if (!m_IsStart || !HasTrigger()) return;
  TriggerTimes(m_ListFmTg.back()->TriggerTimes());
  for (auto* t : m_ListFmTg) t->Update(seconds);
}

bool FrameArrayTrigger::Init() {
  m_ListFmTg.clear();
  TriggerTimes(1);
  return true;
}

void FrameArrayTrigger::Recycle() {
  m_IsStart = false;
  for (auto* t : m_ListFmTg) t->Recycle();
  m_ListFmTg.clear();
  TriggerTimes(1);
  MessagePool::Instance().Recycle(static_cast<IM_Recycle*>(this));
}

}  // namespace Corvane
