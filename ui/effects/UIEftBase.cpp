#include "ui/effects/UIEftBase.h"

#include <algorithm>

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"

namespace Corvane {

namespace {
Host::TweenManager& Tweens() { return Host::Engine::Current().Tweens(); }
}  // namespace

void UIEftBase::StopAct() {
  Tweens().Kill(*this);
  m_Sequences.clear();
}

size_t UIEftBase::RunningActs() const {
  size_t n = 0;
  for (uint64_t id : m_Sequences)
    if (const Host::Tween* t = Tweens().Find(id); t != nullptr && !t->IsComplete()) ++n;
  return n;
}

Host::Sequence& UIEftBase::NewSequence() {
  Host::Sequence& seq = Tweens().CreateSequence();
  seq.SetTarget(this);
  const uint64_t id = seq.Id();
  m_Sequences.push_back(id);
  seq.OnComplete([this, id] {
    // The older plays of this effect end with this one.
    // A sequence stopped meanwhile (StopAct) is no longer listed and ends nothing.
    auto at = std::find(m_Sequences.begin(), m_Sequences.end(), id);
    if (at == m_Sequences.end()) return;
    for (auto it = m_Sequences.begin(); it != at; ++it) Tweens().Kill(*it);
    m_Sequences.erase(m_Sequences.begin(), at + 1);
  });
  return seq;
}

void UIEftBase::OnDestroy() { StopAct(); }

}  // namespace Corvane
