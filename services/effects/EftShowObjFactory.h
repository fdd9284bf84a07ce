#pragma once
// Makes the copies of one effect asset for a pool node: an instance of the asset's
// scene-object template under the node's object, carrying the show component
// (added when the asset has none), switched off by the show at once.
#include <string>

#include "framework/CorvaneException.h"
#include "framework/ObjectFactory.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/HostExtension.h"

namespace Corvane {

template <class Show>
class EftShowObjFactory : public ObjectFactory<Show*> {
 public:
  EftShowObjFactory(int32_t assetId, Host::GameObject& parent) : m_AssetId(assetId), m_GoParent(&parent) {}

  Show* CreateObj() override {
    auto tmpl =
        ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(
            m_AssetId);
    if (!tmpl) throw CorvaneException("Asset id" + std::to_string(m_AssetId) + " is not a scene object");
    Host::GameObject* parent = m_GoParent.Get();
    Host::GameObject& copy = tmpl->Instantiate(parent ? &parent->GetTransform() : nullptr);
    return &HostExtension::GetOrAddComponent<Show>(copy);
  }
  void ReleaseObj(Show* show) override {
    if (Host::IsAlive(show)) Host::SceneGraph::Current().Destroy(show->GetGameObject());
  }

  int32_t m_AssetId;

 private:
  Host::Handle<Host::GameObject> m_GoParent;
};

}  // namespace Corvane
