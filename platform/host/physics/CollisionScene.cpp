/*
 * Keeps a list of collider components sorted by id, and each step lets the active ones pass on
 * their pose and layer before the physics scene advances.
 */
#include "platform/host/physics/CollisionScene.h"

#include <algorithm>

#include "platform/host/physics/Collider2DComponent.h"

namespace Host {

void CollisionScene::Step(float seconds) {
  for (const auto& [id, component] : m_Components)
    if (component->IsActiveAndEnabled()) component->Follow();
  m_Scene.Step(seconds);
}

namespace {
// Gives the first entry whose id is not below the key, possibly end, so callers must compare the
// id themselves.
auto Find(auto& components, Physics2D::ColliderId id) {
  return std::lower_bound(components.begin(), components.end(), id,
                          [](const auto& entry, Physics2D::ColliderId key) { return entry.first < key; });
}
}  // namespace

void CollisionScene::Add(Collider2DComponent& component) {
  // Needs m_Collider, so Awake creates the collider before calling this.
  const Physics2D::ColliderId id = component.m_Collider->Id();
  const auto at = Find(m_Components, id);
  if (at != m_Components.end() && at->first == id) {
    at->second = &component;
  } else {
    m_Components.insert(at, {id, &component});
  }
}

void CollisionScene::Remove(Collider2DComponent& component) {
  const auto at = Find(m_Components, component.m_Collider->Id());
  if (at != m_Components.end() && at->first == component.m_Collider->Id()) m_Components.erase(at);
  // Comes last, because the lookup above still reads the collider's id.
  m_Scene.Destroy(*component.m_Collider);
}

}  // namespace Host
