#pragma once
#include "framework/BehaviourSetBase.h"
#include "framework/CBehaviour.h"

namespace Corvane {

// A behaviour that runs one phase on all its member behaviours (see BehaviourSetBase).
class CBehaviourSet : public BehaviourSetBase<CBehaviour, CBehaviour> {};

}  // namespace Corvane
