/*
 * Sets up the content modules in a fixed order: the root and the effect components, then the
 * resources module, then the trigger component, and last the table reload. The reload closes the
 * sequence because it needs both the resources module and the registered lockstep tables.
 */
#include "tools/match/MatchContent.h"

#include <cstdlib>
#include <memory>

#include "lockstep/TriggerManagerComponent.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "services/effects/EffectComponents.h"
#include "services/resources/GameTables.h"
#include "services/resources/HostAssetLayer.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/resources/TableManagerComponent.h"

namespace Corvane::Match {

std::string MatchContent::DefaultRoot() {
  if (const char* source = std::getenv("CORVANE_SOURCE_DIR")) return std::string(source) + "/data/Resources";
  return CORVANE_CONTENT_ROOT;
}

MatchContent::MatchContent(const std::string& root) {
  Host::Resources::SetRoot(root);
  EffectComponents::Register(Host::ComponentRegistry::Instance());
  ResourcesManagerMoudle* resources = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  // The asset host is given before Init, so it is in place for whatever Init loads.
  resources->SetAssetHost(std::make_shared<HostAssetLayer>());
  resources->Init();
  // The trigger component registers the lockstep tables and reads them from the
  // table registry; then every table loads.
  TriggerManagerComponent::Instance();
  GameTables::ReLoad(*TableManagerComponent::Instance()->TableManager(), *resources);
}

}  // namespace Corvane::Match
