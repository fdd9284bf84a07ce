#pragma once
// A convex polygon collider of 3 to 8 points (either winding) about the offset;
// a unit square until points are given. Changing the points acts at once.
#include <span>
#include <vector>

#include "platform/host/physics/Collider2DComponent.h"

namespace Host {

class PolygonCollider2D final : public Collider2DComponent {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PolygonCollider2D>(*this); }
  PolygonCollider2D();

  const std::vector<Vector2>& Points() const { return m_Points; }
  // Throws std::invalid_argument, and keeps the old points, unless the points form a
  // convex polygon of 3 to 8 points (checked in fixed point).
  void SetPoints(std::span<const Vector2> points);

 private:
  Physics2D::Collider2D& CreateIn(Physics2D::PhysicsScene2D& scene, void* owner, FixMath::FixVector2 offset,
                                  int layer, const Physics2D::Pose2D& pose) override;

  std::vector<Vector2> m_Points;
};

}  // namespace Host
