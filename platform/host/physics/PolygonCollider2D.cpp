/*
 * Keeps the points as floats and converts them to fixed point for checking and for the collider.
 */
#include "platform/host/physics/PolygonCollider2D.h"

namespace Host {

using FixMath::FixVector2;

namespace {

std::vector<FixVector2> ToFixed(std::span<const Vector2> points) {
  std::vector<FixVector2> fixed;
  fixed.reserve(points.size());
  for (const Vector2& p : points) fixed.push_back(FixVector2::FromFloat(p.x, p.y));
  return fixed;
}

}  // namespace

// Corners run counter-clockwise, centred on the offset.
PolygonCollider2D::PolygonCollider2D() : m_Points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::span<const Vector2> points) {
  const std::vector<FixVector2> fixed = ToFixed(points);
  if (Physics2D::Collider2D* c = MutableCollider()) {
    c->SetPoints(fixed);
  } else {
    // With no collider to reject them, the points are checked here, so a bad shape fails at the
    // call and not later in CreateIn.
    Physics2D::Collider2D::CheckPolygon(fixed);
  }
  // Reached only when nothing above threw, which keeps the old points on failure.
  m_Points.assign(points.begin(), points.end());
}

Physics2D::Collider2D& PolygonCollider2D::CreateIn(Physics2D::PhysicsScene2D& scene, void* owner, FixVector2 offset,
                                                   int layer, const Physics2D::Pose2D& pose) {
  return scene.CreatePolygon(owner, ToFixed(m_Points), offset, layer, pose);
}

}  // namespace Host
