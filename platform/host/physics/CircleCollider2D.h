#pragma once
// A circle collider about the offset; the larger of its object's x and y scales
// scales the radius. Changing the radius acts at once.
#include "platform/host/physics/Collider2DComponent.h"

namespace Host {

class CircleCollider2D final : public Collider2DComponent {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
  float Radius() const { return m_Radius; }
  // A negative radius counts as 0.
  void SetRadius(float radius);

 private:
  Physics2D::Collider2D& CreateIn(Physics2D::PhysicsScene2D& scene, void* owner, FixMath::FixVector2 offset,
                                  int layer, const Physics2D::Pose2D& pose) override;

  float m_Radius = 0.5f;
};

}  // namespace Host
