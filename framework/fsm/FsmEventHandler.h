#pragma once
#include "framework/Delegate.h"

namespace Corvane::Fsm {

template <class T>
class IFsm;

// A handler of a state's event: (machine, sender, user data).
template <class T>
using FsmEventHandler = Delegate<void(IFsm<T>*, void*, void*)>;

}  // namespace Corvane::Fsm
