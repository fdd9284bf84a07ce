/*
 * Keeps the box size as floats and hands it over in fixed point, to the existing collider on a
 * resize or to a new one in CreateIn.
 */
#include "platform/host/physics/BoxCollider2D.h"

namespace Host {

using FixMath::FixVector2;

void BoxCollider2D::SetSize(Vector2 size) {
  m_Size = size;
  // Without a collider only m_Size changes.
  if (Physics2D::Collider2D* c = MutableCollider()) c->SetSize(FixVector2::FromFloat(size.x, size.y));
}

Physics2D::Collider2D& BoxCollider2D::CreateIn(Physics2D::PhysicsScene2D& scene, void* owner, FixVector2 offset,
                                               int layer, const Physics2D::Pose2D& pose) {
  return scene.CreateBox(owner, FixVector2::FromFloat(m_Size.x, m_Size.y), offset, layer, pose);
}

}  // namespace Host
