#include "services/resources/TableManagerComponent.h"

#include "framework/ModuleRegistry.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane {

void TableManagerComponent::Awake() {
  m_tbm = ModuleRegistry::Current().GetModule<Corvane::TableManager>();
  if (!m_tbm) throw CorvaneException("TableManager NULL ");
}

Corvane::TableManager* TableManagerComponent::TableManager() {
  if (!m_tbm) m_tbm = ModuleRegistry::Current().GetModule<Corvane::TableManager>();
  return m_tbm;
}

void TableManagerComponent::LoadAllTable() {
  auto* rmm = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle();
  TableManager()->LoadAllTable([rmm](int assetId) {
    auto text = rmm->LoadAssetById<TextAsset>(assetId);
    if (!text) throw CorvaneException("table asset " + std::to_string(assetId) + " is not a text asset");
    return text->Text();
  });
}

}  // namespace Corvane
