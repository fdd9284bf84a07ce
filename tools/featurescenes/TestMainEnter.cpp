#include "tools/featurescenes/TestMainEnter.h"

#include <memory>

#include "platform/host/engine/Engine.h"
#include "services/camera/CameraManagerComponent.h"
#include "services/config/ConfigManagerComponent.h"
#include "services/effects/EffectManagerComponent.h"
#include "services/resources/HostAssetLayer.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/sound/SoundManagerComponent.h"

namespace Corvane::FeatureScenes {

bool TestMainEnter::Awake() {
  SoundManagerComponent::Instance();
  CameraManagerComponent::Instance();
  EffectManagerComponent::Instance();
  m_Steps.push_back("sound, camera and effect managers on");
  ResourcesManagerMoudle* resources = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  resources->SetAsset_Mode(Asset_Mode::Resources);
  if (!resources->HasAssetHost()) resources->SetAssetHost(std::make_shared<HostAssetLayer>());
  resources->Init();
  m_Steps.push_back("resources manager on, reading built-in resources");
  const bool tables = ConfigManagerComponent::Instance()->ReLoadTable();
  m_Steps.push_back(tables ? "configuration tables reloaded" : "configuration tables did not load");
  // The UI manager component belongs to the UI build; this tool has none.
  m_Steps.push_back("no UI manager in this tool");
  auto& display = Host::Engine::Current().GetDisplay();
  display.SetVSyncCount(0);
  display.SetTargetFrameRate(60);
  m_Steps.push_back("vertical sync off, target frame rate " + std::to_string(display.TargetFrameRate()));
  return tables;
}

}  // namespace Corvane::FeatureScenes
