#pragma once
// Runs a routine, its nested routines included, and hands an exception from any of
// its steps to onError instead of letting it end the caller: the routine ends there
// and the caller goes on. The waits it yields are passed on unchanged.
#include <functional>
#include <string>

#include "platform/host/engine/Routine.h"

namespace GameMain::Async {

Host::Routine Guarded(Host::Routine routine, std::function<void(const std::string&)> onError);

}  // namespace GameMain::Async
