#pragma once
// The framework and pool types the engine builds on, in one place, so the engine
// reads the same whichever library provides them.
#include "framework/CorvaneException.h"
#include "lockstep/standin/FrameworkStandIn.h"
#include "lockstep/standin/GameConstantStandIn.h"
#include "lockstep/standin/PoolStandIn.h"

namespace Corvane {
using standin::CBehaviour;
using standin::CBehaviourSet;
using standin::CNodeBehaviour;
using standin::CorvaneModule;
using standin::EventMsgPool;
using standin::GameConstant;
using standin::IM_Recycle;
using standin::MessagePool;
using standin::RootBehaviour;
using standin::Trigger;
using standin::UpdateTime;
using standin::Variable;
}  // namespace Corvane
