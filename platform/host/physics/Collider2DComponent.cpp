#include "platform/host/physics/Collider2DComponent.h"

#include "platform/host/physics/CollisionScene.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

using FixMath::Fix64;
using FixMath::FixVector2;

namespace {
Physics2D::Pose2D PoseFrom(Vector3 p, Quaternion q, Vector3 s) {
  // From the quaternion, not from Euler angles, which would take a libm arctangent.
  const FixMath::FixQuaternion rotation{Fix64::FromFloat(q.x), Fix64::FromFloat(q.y), Fix64::FromFloat(q.z),
                                        Fix64::FromFloat(q.w)};
  return Physics2D::Pose2D::FromQuaternion(FixVector2::FromFloat(p.x, p.y), rotation, FixVector2::FromFloat(s.x, s.y));
}
}  // namespace

Physics2D::Pose2D Collider2DComponent::PoseOf(const Transform& transform) {
  Vector3 p, s;
  Quaternion q;
  transform.WorldPose(p, q, s);
  return PoseFrom(p, q, s);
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
  m_Seen.valid = false;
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
  const Transform& transform = GetTransform();
  // Most colliders stand still: when nothing up their chain moved since the last
  // step, or the float pose came out the same, the pose is what the collider has.
  if (!m_Seen.valid || transform.ChainStamp() > m_Seen.clock) {
    Vector3 p, scale;
    Quaternion q;
    transform.WorldPose(p, q, scale);
    if (!m_Seen.valid || p != m_Seen.position || q != m_Seen.rotation || scale != m_Seen.scale) {
      const Physics2D::Pose2D pose = PoseFrom(p, q, scale);
      if (pose != m_Collider->Pose() || m_Collider->HasPendingPose()) m_Collider->SetPose(pose);
      m_Seen.position = p;
      m_Seen.rotation = q;
      m_Seen.scale = scale;
      m_Seen.valid = true;
    }
  }
  m_Seen.clock = GetGameObject().Graph().TransformClock();
  const int layer = GetGameObject().Layer();
  if (layer != m_Collider->Layer()) m_Collider->SetLayer(layer);
}

}  // namespace Host
