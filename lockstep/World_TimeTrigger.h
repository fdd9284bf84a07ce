#pragma once
// A world's trigger scheduler, a node of the world's tree passed through once per
// frame turn, so world triggers count turns and 1/30 s steps on every client alike.
#include <memory>

#include "framework/CNodeBehaviour.h"
#include "lockstep/TimeTriggerRoot.h"

namespace Corvane {

class World_TimeTrigger : public CNodeBehaviour {
 public:
  static constexpr std::size_t Capacity = 1024;

  // Fills the pool's stock of triggers and commands, so the first sequences of a
  // match allocate nothing, then initialises the children.
  bool Init() override;
  void Update(float seconds) override;
  bool Shut() override;

  Corvane::TimeTriggerRoot<World_TimeTrigger>& TimeTriggerRoot();

 private:
  std::unique_ptr<Corvane::TimeTriggerRoot<World_TimeTrigger>> m_TimeTriggerRoot;
};

}  // namespace Corvane
