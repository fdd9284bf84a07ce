/*
 * Keeps a collider's local shape and derives its world form in fixed point: vertices, normals,
 * bounds and radii. Setters of shape values store them and end in Rebuild, so the derived fields
 * are current when they return. A pose either takes effect at once through Place or waits from
 * SetPose until ApplyPendingPose. Changes are reported to the scene through Changed.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/PhysicsScene2D.h"
#include "platform/physics2d/SmallFix.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Physics2D {

using FixMath::Fix64;
using FixMath::FixVector2;

namespace {

// Shoelace sum: positive for counter-clockwise points, negative for clockwise ones. The unit
// square gives 2.
Fix64 TwiceSignedArea(std::span<const FixVector2> p) {
  Fix64 a;
  for (std::size_t i = 0; i < p.size(); ++i) a += FixVector2::Cross(p[i], p[(i + 1) % p.size()]);
  return a;
}

}  // namespace

Collider2D::Collider2D(CreateKey, PhysicsScene2D* scene, ColliderId id, void* owner, ColliderShape shape, int layer,
                       const Pose2D& pose)
    : m_shape(shape), m_scene(scene), m_id(id), m_owner(owner), m_pose(pose) {
  // Goes through the setter for its range check, so a bad layer makes construction throw.
  SetLayer(layer);
  if (shape == ColliderShape::Polygon) {
    // A unit square until points are given.
    const FixVector2 square[] = {{Fix64::Half() * -1, Fix64::Half() * -1},
                                 {Fix64::Half(), Fix64::Half() * -1},
                                 {Fix64::Half(), Fix64::Half()},
                                 {Fix64::Half() * -1, Fix64::Half()}};
    std::copy(std::begin(square), std::end(square), m_points.begin());
    m_pointCount = 4;
  }
  Rebuild();
}

void Collider2D::SetLayer(int layer) {
  // Checked before the store, so a refused layer leaves the old one in place.
  if (layer < 0 || layer >= 32) throw std::out_of_range("collider layer " + std::to_string(layer));
  m_layer = layer;
  Changed();
}

void Collider2D::SetEnabled(bool enabled) {
  m_enabled = enabled;
  Changed();
}

void Collider2D::SetActive(bool active) {
  m_active = active;
  Changed();
}

void Collider2D::Changed() {
  if (m_scene != nullptr) m_scene->MarkChanged();
}

void Collider2D::SetOffset(FixVector2 offset) {
  m_offset = offset;
  Rebuild();
}

void Collider2D::SetRadius(Fix64 radius) {
  // A negative radius becomes zero.
  m_radius = Fix64::Max(radius, Fix64());
  Rebuild();
}

void Collider2D::SetSize(FixVector2 size) {
  m_size = {Fix64::Abs(size.x), Fix64::Abs(size.y)};
  Rebuild();
}

void Collider2D::SetPoints(std::span<const FixVector2> points) {
  // Throws before anything is copied, so refused points leave the shape as it was. It also bounds
  // the count for the copy into m_points.
  CheckPolygon(points);
  std::copy(points.begin(), points.end(), m_points.begin());
  m_pointCount = points.size();
  Rebuild();
}

void Collider2D::CheckPolygon(std::span<const FixVector2> points) {
  if (points.size() < 3 || points.size() > MaxPolygonVertices)
    throw std::invalid_argument("polygon collider needs 3 to 8 points, got " + std::to_string(points.size()));
  // Convex in either winding: every turn has the sign of the whole (or none).
  const int sign = Fix64::Sign(TwiceSignedArea(points));
  if (sign == 0) throw std::invalid_argument("polygon collider points enclose no area");
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Tests the turn at b. Points in a straight line give zero and are accepted.
    const FixVector2 a = points[i], b = points[(i + 1) % points.size()], c = points[(i + 2) % points.size()];
    if (Fix64::Sign(FixVector2::Cross(b - a, c - b)) == -sign)
      throw std::invalid_argument("polygon collider points must form a convex polygon");
  }
}

void Collider2D::Place(const Pose2D& pose) {
  // Drops a waiting pose, which would otherwise replace this one later. For an entry still in the
  // scene's list ApplyPendingPose then returns false.
  m_pending.reset();
  m_pose = pose;
  Rebuild();
}

void Collider2D::SetPose(const Pose2D& pose) {
  // The scene's step visits only the colliders with a pose waiting.
  if (!m_pending && m_scene != nullptr) m_scene->m_pendingPoses.push_back(this);
  // The latest pose wins; a further call while one is waiting does not list the collider again.
  m_pending = pose;
}

bool Collider2D::ApplyPendingPose() {
  if (!m_pending) return false;
  m_pose = *m_pending;
  m_pending.reset();
  Rebuild();
  return true;
}

void Collider2D::Rebuild() {
  Changed();
  m_solid = true;
  switch (m_shape) {
    case ColliderShape::Circle: {
      m_vertexCount = 0;
      m_centre = m_pose.Transform(m_offset);
      // A circle stays a circle under uneven scale by taking the larger factor: radius 1 with
      // scale (2, -3) gives 3.
      m_worldRadius = m_radius * Fix64::Max(Fix64::Abs(m_pose.scale.x), Fix64::Abs(m_pose.scale.y));
      // A zero radius gets an inverse of zero instead of a division by zero.
      m_invWorldRadius = m_worldRadius > Fix64() ? Fix64::One() / m_worldRadius : Fix64();
      const FixVector2 r{m_worldRadius, m_worldRadius};
      m_min = m_centre - r;
      m_max = m_centre + r;
      m_small = detail::SmallFix::Holds(m_min) && detail::SmallFix::Holds(m_max);
      return;
    }
    case ColliderShape::Box: {
      const Fix64 hx = m_size.x / 2, hy = m_size.y / 2;
      const FixVector2 corners[] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
      BuildPolygon(corners);
      return;
    }
    case ColliderShape::Polygon:
      BuildPolygon({m_points.data(), m_pointCount});
      return;
  }
}

void Collider2D::BuildPolygon(std::span<const FixVector2> local) {
  const std::size_t n = local.size();
  // The offset is added in local space, before the pose applies.
  for (std::size_t i = 0; i < n; ++i) m_vertices[i] = m_pose.Transform(local[i] + m_offset);
  m_vertexCount = n;
  const std::span<FixVector2> v{m_vertices.data(), n};
  const Fix64 area = TwiceSignedArea(v);
  if (area < Fix64()) std::reverse(v.begin(), v.end());  // keep counter-clockwise after mirroring
  // A zero scale on one axis flattens the polygon to no area, which makes it not solid.
  m_solid = area != Fix64();
  m_min = m_max = v[0];
  m_centre = FixVector2();
  for (std::size_t i = 0; i < n; ++i) {
    const FixVector2 e = v[(i + 1) % n] - v[i];
    // Points outward only for counter-clockwise order, hence the reversal above: a bottom edge (1,
    // 0) gives (0, -1).
    m_normals[i] = FixVector2(e.y, -e.x).Normalized();
    m_min = {Fix64::Min(m_min.x, v[i].x), Fix64::Min(m_min.y, v[i].y)};
    m_max = {Fix64::Max(m_max.x, v[i].x), Fix64::Max(m_max.y, v[i].y)};
    m_centre += v[i];
  }
  // The mean of the vertices, not the centroid of the area.
  m_centre = m_centre / Fix64(static_cast<int>(n));
  m_worldRadius = Fix64();
  m_boundRadiusSq = Fix64();
  // Needs the finished centre, hence a second loop.
  for (std::size_t i = 0; i < n; ++i) m_boundRadiusSq = Fix64::Max(m_boundRadiusSq, (v[i] - m_centre).SqrMagnitude());
  // A margin for the rounding of the squares.
  m_boundRadiusSq += Fix64::FromRaw(64);
  m_small = detail::SmallFix::Holds(m_min) && detail::SmallFix::Holds(m_max);
}

}  // namespace Physics2D
