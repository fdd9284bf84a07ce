#pragma once
// The host-side singleton through which worlds, effects, UI, sound, configuration
// and the hot-fix module reach the resource module.
#include "framework/Singleton.h"
#include "services/resources/ResourcesManagerMoudle.h"

namespace Corvane {

class ResourcesManagerComponent : public Singleton<ResourcesManagerComponent> {
 public:
  // The module, fetched from the registry when not yet set.
  Corvane::ResourcesManagerMoudle* ResourcesManagerMoudle();

 protected:
  // Fetches the module (giving it the host's asset layer and persistent folder);
  // throws "m_rmm NULL " when the registry gives none.
  void Awake() override;

 private:
  Corvane::ResourcesManagerMoudle* m_rmm = nullptr;
};

}  // namespace Corvane
