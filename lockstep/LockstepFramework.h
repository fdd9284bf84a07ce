#pragma once
// The framework, pool and constant types the engine builds on, in one place.
#include "framework/CBehaviour.h"
#include "framework/CBehaviourSet.h"
#include "framework/CNodeBehaviour.h"
#include "framework/CorvaneException.h"
#include "framework/CorvaneModule.h"
#include "framework/EventMsgPool.h"
#include "framework/RootBehaviour.h"
#include "framework/Trigger.h"
#include "framework/Variable.h"
#include "protocol/IM_Recycle.h"
#include "protocol/MessagePool.h"
#include "services/GameConstant.h"

#if __has_include("framework/UpdateTime.h")
#include "framework/UpdateTime.h"
#else
#include "lockstep/detail/UpdateTimeFallback.h"
#endif
