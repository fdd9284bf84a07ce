/*
 * Stocks the message pool with trigger and command objects on Init, and hands each update to a
 * trigger root that is built on first use.
 */
#include "lockstep/World_TimeTrigger.h"

#include "lockstep/LockstepRecords.h"

namespace Corvane {

bool World_TimeTrigger::Init() {
  auto& pool = MessagePool::Instance();
  pool.EnsureCapacity<TimeTrigger>();
  pool.EnsureCapacity<FrameTrigger>();
  pool.EnsureCapacity<FrameArrayTrigger>();
  pool.EnsureCapacity<Command>();
  pool.EnsureCapacity<GameCommand>();
  return CNodeBehaviour::Init();
}

void World_TimeTrigger::Update(float seconds) { TimeTriggerRoot().Update(seconds); }

bool World_TimeTrigger::Shut() { return CNodeBehaviour::Shut(); }

// The first call builds the root with this node as owner; Shut does not reset it, so it lasts
// until the node is destroyed.
TimeTriggerRoot<World_TimeTrigger>& World_TimeTrigger::TimeTriggerRoot() {
  if (!m_TimeTriggerRoot)
    m_TimeTriggerRoot = std::make_unique<Corvane::TimeTriggerRoot<World_TimeTrigger>>(this, Capacity);
  return *m_TimeTriggerRoot;
}

}  // namespace Corvane
