/*
 * Steps down when the time falls below the count: at 5, 4.9 s gives 4 and a tick.
 */
#include "lockstep/CountDown_WR.h"

#include "lockstep/WorldBase.h"

namespace Corvane {

void CountDown_WR::UpdateCurTime(float remainingSeconds) {
  if (m_TrgCount < 0 || !(remainingSeconds < static_cast<float>(m_TrgCount))) return;
  --m_TrgCount;
  if (m_TrgCount < 0 || m_World == nullptr) return;
  m_World->PlayOneShotSafely(m_TrgCount == 0 ? LastSound : TickSound);
}

}  // namespace Corvane
