#pragma once
// Lets a host routine wait for a step routine of the services (a background load):
//
//   co_await HostRoutineBridge::Await(rmm->LoadAssetBundleAsync(name, act));
//
// The step routine advances one step per rendered frame, as the work scheduler
// would run it, and the host routine goes on in the frame it ends.
#include <memory>

#include "platform/host/engine/Routine.h"
#include "services/resources/StepRoutine.h"

namespace Corvane {

class HostRoutineBridge {
 public:
  HostRoutineBridge() = delete;

  // A routine that owns the step routine and ends with it; none ends at once.
  static Host::Routine Await(std::unique_ptr<StepRoutine> routine) {
    while (routine && routine->MoveNext()) co_await Host::NextFrame{};
  }
};

}  // namespace Corvane
