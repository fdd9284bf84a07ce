#pragma once
// The host-side holder of the global trigger scheduler's module. The module comes
// from the application's module registry, through the lookup it hands over.
#include <functional>

#include "lockstep/TriggerManager.h"

namespace Corvane {

class TriggerManagerComponent {
 public:
  using ModuleLookup = std::function<Corvane::TriggerManager*()>;

  // Fails with "TriggerManager NULL " when the registry holds no trigger manager.
  explicit TriggerManagerComponent(ModuleLookup lookup);

  // The kept module, looked up again while there is none.
  Corvane::TriggerManager& TriggerManager();

 private:
  ModuleLookup m_Lookup;
  Corvane::TriggerManager* m_tm = nullptr;
};

}  // namespace Corvane
