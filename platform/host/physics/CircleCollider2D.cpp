/*
 * Keeps the radius as a float and hands it over in fixed point, to the existing collider on a
 * change or to a new one in CreateIn.
 */
#include "platform/host/physics/CircleCollider2D.h"

namespace Host {

using FixMath::Fix64;
using FixMath::FixVector2;

void CircleCollider2D::SetRadius(float radius) {
  m_Radius = radius;
  // Without a collider only m_Radius changes.
  if (Physics2D::Collider2D* c = MutableCollider()) c->SetRadius(Fix64::FromFloat(radius));
}

Physics2D::Collider2D& CircleCollider2D::CreateIn(Physics2D::PhysicsScene2D& scene, void* owner, FixVector2 offset,
                                                  int layer, const Physics2D::Pose2D& pose) {
  return scene.CreateCircle(owner, Fix64::FromFloat(m_Radius), offset, layer, pose);
}

}  // namespace Host
