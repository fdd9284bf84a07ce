/*
 * Clears first and pools second, so no old state is pooled.
 */
#include "lockstep/PooledTrigger.h"

#include "protocol/MessagePool.h"

namespace Corvane {

void PooledTrigger::Recycle() {
  Init();
  MessagePool::Instance().Recycle(static_cast<IM_Recycle*>(this));
}

}  // namespace Corvane
