#pragma once
// A node that pools empty scene objects under its own object "GoCache": four at a
// time, four more whenever none is free. It neither shows nor hides them.
#include <memory>

#include "framework/CNodeBehaviour.h"
#include "framework/ObjectPool.h"
#include "services/scene/SceneObjectFactory.h"

namespace Corvane {

class SceneObjectCache : public CNodeBehaviour {
 public:
  explicit SceneObjectCache(Host::GameObject& parent);

  virtual Host::GameObject& GoCache();
  Host::GameObject* Spawn() { return m_Go_Pool->Spawn(); }
  // "UnSpawn Null" for an object this cache did not hand out.
  void UnSpawn(Host::GameObject* object) { m_Go_Pool->UnSpawn(object); }

 private:
  Host::GameObject* m_GoCache = nullptr;
  std::unique_ptr<SceneObjectFactory> m_GoFactory;
  std::unique_ptr<ObjectPool<Host::GameObject*>> m_Go_Pool;
};

}  // namespace Corvane
