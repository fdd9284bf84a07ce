#include "platform/host/physics/Collider2DComponent.h"

#include "platform/host/physics/CollisionScene.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

using FixMath::Fix64;
using FixMath::FixVector2;

Physics2D::Pose2D Collider2DComponent::PoseOf(const Transform& transform) {
  Vector3 p, s;
  Quaternion q;
  transform.WorldPose(p, q, s);
  // From the quaternion, not from Euler angles, which would take a libm arctangent.
  const FixMath::FixQuaternion rotation{Fix64::FromFloat(q.x), Fix64::FromFloat(q.y), Fix64::FromFloat(q.z),
                                        Fix64::FromFloat(q.w)};
  return Physics2D::Pose2D::FromQuaternion(FixVector2::FromFloat(p.x, p.y), rotation, FixVector2::FromFloat(s.x, s.y));
}

void Collider2DComponent::SetOffset(Vector2 offset) {
  m_Offset = offset;
  if (m_Collider != nullptr) m_Collider->SetOffset(FixVector2::FromFloat(offset.x, offset.y));
}

CollisionScene& Collider2DComponent::Scene() const { return GetGameObject().Graph().Collisions(); }

void Collider2DComponent::Awake() {
  GameObject& object = GetGameObject();
  m_Collider = &CreateIn(Scene().m_Scene, &object, FixVector2::FromFloat(m_Offset.x, m_Offset.y), object.Layer(),
                         PoseOf(GetTransform()));
  // In the queries only between OnEnable and OnDisable.
  m_Collider->SetActive(false);
  Scene().Add(*this);
}

void Collider2DComponent::OnEnable() {
  m_Collider->Place(PoseOf(GetTransform()));
  m_Collider->SetLayer(GetGameObject().Layer());
  m_Collider->SetActive(true);
}

void Collider2DComponent::OnDisable() { m_Collider->SetActive(false); }

void Collider2DComponent::OnDestroy() {
  Scene().Remove(*this);
  m_Collider = nullptr;
}

void Collider2DComponent::Follow() {
  const Physics2D::Pose2D pose = PoseOf(GetTransform());
  if (pose != m_Collider->Pose() || m_Collider->HasPendingPose()) m_Collider->SetPose(pose);
  const int layer = GetGameObject().Layer();
  if (layer != m_Collider->Layer()) m_Collider->SetLayer(layer);
}

}  // namespace Host
