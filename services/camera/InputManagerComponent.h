#pragma once
// The input manager the start-up switches on: it holds nothing and does nothing.
#include "framework/Singleton.h"

namespace Corvane {

class InputManagerComponent : public Singleton<InputManagerComponent> {};

}  // namespace Corvane
