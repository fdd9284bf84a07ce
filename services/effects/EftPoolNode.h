#pragma once
// One pool of copies of an effect asset, as a node of the effect cache: its own
// scene object "<name>-<id>" under the cache's root, all copies made at once,
// growth by the extend number when none is free. A played show comes back by
// itself when it finishes, to the end of the free list.
#include <functional>
#include <memory>
#include <string>

#include "framework/CNodeBehaviour.h"
#include "framework/ObjectPool.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/scene/Transform.h"
#include "services/effects/EftShowObjFactory.h"
#include "services/scene/CollectionExtensionMethods.h"

namespace Corvane {

template <class Show>
class EftPoolNode : public CNodeBehaviour {
 public:
  // Throws (and leaves nothing behind) when the asset cannot be instantiated.
  EftPoolNode(const std::string& name, int32_t assetId, Host::GameObject& parent, uint32_t initialCapacity,
              uint32_t extendNub) {
    Host::GameObject& own = Host::GameObject::Create();
    own.GetTransform().SetParent(&parent.GetTransform());
    m_GoEftCache = &own;
    try {
      m_Factory = std::make_unique<EftShowObjFactory<Show>>(assetId, own);
      m_Pool = std::make_unique<ObjectPool<Show*>>(m_Factory.get(), initialCapacity, extendNub);
    } catch (...) {
      Host::SceneGraph::Current().Destroy(own);
      throw;
    }
    own.SetName(GameMain::CollectionExtensionMethods::Str_Format(name, assetId));
    UnSpawn_Cache = [this](Show* show) { UnSpawn(show); };
  }

  int32_t AssetId() const { return m_Factory->m_AssetId; }
  Host::GameObject* GoEftCache() const { return m_GoEftCache.Get(); }
  const ObjectPool<Show*>& Pool() const { return *m_Pool; }

  void UnSpawn(Show* show) {
    show->Evt_Finish.Remove(&UnSpawn_Cache);
    m_Pool->UnSpawn(show);
  }

 protected:
  Show* Spawn() {
    Show* show = m_Pool->Spawn();
    show->Evt_Finish.Add(&UnSpawn_Cache);
    return show;
  }

  Host::Handle<Host::GameObject> m_GoEftCache;
  std::unique_ptr<EftShowObjFactory<Show>> m_Factory;
  std::unique_ptr<ObjectPool<Show*>> m_Pool;
  std::function<void(Show*)> UnSpawn_Cache;  // bound once, reused for every play
};

}  // namespace Corvane
