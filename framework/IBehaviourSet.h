#pragma once
#include "framework/BehaviourSetBase.h"
#include "framework/IBehaviour.h"

namespace Corvane {

// The same set over IBehaviour members; it is an IBehaviour but not a CBehaviour.
class IBehaviourSet : public BehaviourSetBase<IBehaviour, IBehaviour> {
 public:
  int32_t Priority() const override { return 0; }
};

}  // namespace Corvane
