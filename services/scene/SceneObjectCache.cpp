/*
 * Builds the pool in order of need: the holder object, the factory that parents new objects to it,
 * then the pool that uses the factory.
 */
#include "services/scene/SceneObjectCache.h"

namespace Corvane {

SceneObjectCache::SceneObjectCache(Host::GameObject& parent) {
  GoCache().GetTransform().SetParent(&parent.GetTransform(), true);
  m_GoFactory = std::make_unique<SceneObjectFactory>(GoCache());
  m_Go_Pool = std::make_unique<ObjectPool<Host::GameObject*>>(m_GoFactory.get(), 4, 4);
}

// Made on first call; the constructor's calls reach this version even if a subclass overrides it.
Host::GameObject& SceneObjectCache::GoCache() {
  if (!m_GoCache) m_GoCache = &Host::GameObject::Create("GoCache");
  return *m_GoCache;
}

}  // namespace Corvane
