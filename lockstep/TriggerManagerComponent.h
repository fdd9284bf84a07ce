#pragma once
// The host-side singleton of the global trigger scheduler. Its creation registers
// the trigger manager with the module registry, which updates it every frame, and
// the lockstep tables (game commands 2013, frame arrays 2014) with the table load;
// schedulers then read those tables from the registry's table manager.
#include "framework/Singleton.h"
#include "lockstep/TriggerManager.h"

namespace Corvane {

class TriggerManagerComponent : public Singleton<TriggerManagerComponent> {
 public:
  // The kept module, looked up again while there is none.
  Corvane::TriggerManager& TriggerManager();

 protected:
  // Fails with "TriggerManager NULL " when the registry gives no trigger manager.
  void Awake() override;

 private:
  Corvane::TriggerManager* m_tm = nullptr;
};

}  // namespace Corvane
