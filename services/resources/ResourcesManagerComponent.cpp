/*
 * Gives host-side code access to the resource module, fetching it from the registry in Awake or on
 * first use.
 */
#include "services/resources/ResourcesManagerComponent.h"

#include "platform/host/engine/Engine.h"
#include "framework/ModuleRegistry.h"
#include "services/resources/HostAssetLayer.h"

namespace Corvane {

namespace {

Corvane::ResourcesManagerMoudle* Fetch() {
  auto* rmm = ModuleRegistry::Current().GetModule<Corvane::ResourcesManagerMoudle>();
  // A module that already has an asset host keeps it, along with its data path; only one without
  // is connected to the host layer.
  if (rmm && !rmm->HasAssetHost()) {
    rmm->SetAssetHost(std::make_shared<HostAssetLayer>());
    rmm->SetPersistentDataPath(Host::Engine::Current().App().PersistentDataPath().string());
  }
  return rmm;
}

}  // namespace

void ResourcesManagerComponent::Awake() {
  m_rmm = Fetch();
  if (!m_rmm) throw CorvaneException("m_rmm NULL ");
}

Corvane::ResourcesManagerMoudle* ResourcesManagerComponent::ResourcesManagerMoudle() {
  if (!m_rmm) m_rmm = Fetch();
  return m_rmm;
}

}  // namespace Corvane
