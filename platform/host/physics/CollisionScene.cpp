#include "platform/host/physics/CollisionScene.h"

#include "platform/host/physics/Collider2DComponent.h"

namespace Host {

void CollisionScene::Step(float seconds) {
  for (const auto& [id, component] : m_Components)
    if (component->IsActiveAndEnabled()) component->Follow();
  m_Scene.Step(seconds);
}

void CollisionScene::Add(Collider2DComponent& component) { m_Components[component.m_Collider->Id()] = &component; }

void CollisionScene::Remove(Collider2DComponent& component) {
  m_Components.erase(component.m_Collider->Id());
  m_Scene.Destroy(*component.m_Collider);
}

}  // namespace Host
