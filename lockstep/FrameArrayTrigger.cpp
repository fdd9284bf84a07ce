#include "lockstep/FrameArrayTrigger.h"

#include <utility>

namespace Corvane {

void FrameArrayTrigger::AddEntry(Pooled<FrameTrigger> entry) { m_ListFmTg.push_back(std::move(entry)); }

void FrameArrayTrigger::Start() {
  TriggerTimes(static_cast<int32_t>(m_ListFmTg.size()));
  m_IsStart = true;
}

void FrameArrayTrigger::Update(float seconds) {
  if (!m_IsStart || !HasTrigger()) return;
  TriggerTimes(m_ListFmTg.back()->TriggerTimes());
  for (auto& t : m_ListFmTg) t->Update(seconds);
}

bool FrameArrayTrigger::Init() {
  // Not started again until Start: an emptied list has no last entry to follow.
  m_IsStart = false;
  for (auto& t : m_ListFmTg) t.reset();
  m_ListFmTg.clear();
  TriggerTimes(1);
  return true;
}

}  // namespace Corvane
