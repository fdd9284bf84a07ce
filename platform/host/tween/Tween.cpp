/*
 * Turns elapsed time into eased progress and passes it to the virtual Apply. Tick drives a tween
 * by frame time, while SeekTo sets its time directly; both run OnStart once, before the first
 * change.
 */
#include "platform/host/tween/Tween.h"

#include <cmath>

namespace Host {

void Tween::Evaluate(float elapsed) {
  if (m_Duration <= 0.0f) {
    Apply(1.0f, 0.0f);
    return;
  }
  float loop = std::floor(elapsed / m_Duration);
  float t = elapsed - loop * m_Duration;
  // With 3 loops of 2 s, elapsed 6 would be the start of a fourth loop; it becomes loop 2 at t =
  // 2, so p is 1.
  if (m_Loops > 0 && loop >= static_cast<float>(m_Loops)) {  // at the very end
    loop = static_cast<float>(m_Loops - 1);
    t = m_Duration;
  }
  float p = t / m_Duration;
  if (m_LoopType == LoopType::Yoyo && static_cast<int64_t>(loop) % 2 == 1) p = 1.0f - p;
  Apply(Ease(p), t);
}

bool Tween::Tick(float scaledDt, float unscaledDt) {
  if (m_Complete) return false;
  if (TargetGone()) return false;
  if (m_Paused) return true;
  float dt = m_Unscaled ? unscaledDt : scaledDt;
  if (m_DelayLeft < 0.0f) m_DelayLeft = m_Delay;
  if (m_DelayLeft > 0.0f) {
    if (dt < m_DelayLeft) {
      m_DelayLeft -= dt;
      return true;
    }
    // Time beyond the delay is not lost: dt 0.5 with 0.2 left moves the tween by 0.3.
    dt -= m_DelayLeft;
    m_DelayLeft = 0.0f;
  }
  if (!m_Started) {
    m_Started = true;
    OnStart();
  }
  m_Elapsed += dt;
  const bool endless = m_Loops < 0;
  const float total = m_Duration * static_cast<float>(m_Loops);
  if (!endless && m_Elapsed >= total) {
    m_Elapsed = total;
    Complete();
    return false;
  }
  Evaluate(m_Elapsed);
  if (m_OnUpdate) m_OnUpdate();
  return true;
}

void Tween::SeekTo(float elapsed) {
  if (TargetGone()) return;
  if (!m_Started) {
    m_Started = true;
    OnStart();
  }
  m_Elapsed = elapsed;
  Evaluate(elapsed);
}

void Tween::Restart() {
  // m_Started stays set, so the start values captured first are used again.
  if (m_Started) Evaluate(0.0f);
  m_Elapsed = 0.0f;
  m_DelayLeft = -1.0f;
  m_Complete = false;
  m_Paused = false;
}

void Tween::Complete() {
  if (m_Complete) return;
  if (TargetGone()) {
    m_Complete = true;
    return;
  }
  if (!m_Started) {
    m_Started = true;
    OnStart();
  }
  // An endless tween has no end value, so it stays where it is.
  if (m_Loops > 0) {
    m_Elapsed = m_Duration * static_cast<float>(m_Loops);
    Evaluate(m_Elapsed);
  }
  OnEnd();
  m_Complete = true;
  if (m_OnUpdate) m_OnUpdate();
  if (m_OnComplete) m_OnComplete();
}

}  // namespace Host
