/*
 * Moves a virtual camera's own object toward its target and keeps the camera filed with its graph
 * while enabled. UpdateState reads the target and framing body, snaps on the first step after
 * enabling and eases on later ones; the brain then reads the result through StatePosition.
 */
#include "platform/host/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

namespace {
// Fraction of the remaining distance closed in dt: about 99% after `damping` s.
float Closing(float damping, float dt) {
  if (damping <= 0.0f) return 1.0f;
  // Exponential decay keeps the result independent of the frame rate: with damping 1, one step of
  // 1 s leaves exp(-4.6), about 1%, and two steps of 0.5 s leave about 10% of 10%, the same.
  return 1.0f - std::exp(-4.6f * dt / damping);
}
}  // namespace

std::unique_ptr<Component> VirtualCamera::Clone() const {
  auto copy = std::make_unique<VirtualCamera>();
  copy->SetEnabled(Enabled());
  copy->m_Priority = m_Priority;
  copy->m_LensSize = m_LensSize;
  copy->m_Follow = m_Follow;
  copy->m_Body = m_Body;
  return copy;
}

void VirtualCamera::OnEnable() {
  m_ActivationOrder = GetGameObject().Graph().Cameras().Add(*this);
  m_HasState = false;  // a camera going live starts where its target is
}

void VirtualCamera::OnDisable() { GetGameObject().Graph().Cameras().Remove(*this); }

void VirtualCamera::SetFollow(Transform* target) {
  m_Follow = target != nullptr ? Handle<GameObject>(target->GetGameObject()) : Handle<GameObject>();
}

Transform* VirtualCamera::Follow() const {
  GameObject* go = m_Follow.Get();
  return go != nullptr ? &go->GetTransform() : nullptr;
}

VirtualCamera::FramingBody& VirtualCamera::AddFramingBody() {
  if (!m_Body) m_Body.emplace();
  return *m_Body;
}

Vector3 VirtualCamera::StatePosition() const { return GetTransform().Position(); }

void VirtualCamera::UpdateState(float dt) {
  Transform* target = Follow();
  if (!m_Body || target == nullptr) return;
  // A target at z = 0 with distance 10 and no offset puts the camera at z = -10.
  const Vector3 desired = target->Position() + m_Body->offset + Vector3{0.0f, 0.0f, -m_Body->cameraDistance};
  Transform& self = GetTransform();
  if (!m_HasState) {
    self.SetPosition(desired);
    m_HasState = true;
    return;
  }
  const Vector3 at = self.Position();
  self.SetPosition({at.x + (desired.x - at.x) * Closing(m_Body->damping.x, dt),
                    at.y + (desired.y - at.y) * Closing(m_Body->damping.y, dt),
                    at.z + (desired.z - at.z) * Closing(m_Body->damping.z, dt)});
}

}  // namespace Host
