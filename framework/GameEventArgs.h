#pragma once
#include "framework/BaseEventArgs.h"

namespace Corvane {

// Base of the arguments of game events sent through EventManager.
class GameEventArgs : public BaseEventArgs {};

}  // namespace Corvane
