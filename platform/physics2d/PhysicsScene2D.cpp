#include "platform/physics2d/PhysicsScene2D.h"

#include <algorithm>
#include <stdexcept>

#include "platform/physics2d/ShapeQueries.h"

namespace Physics2D {

using FixMath::Fix64;
using FixMath::FixQuaternion;
using FixMath::FixVector2;
using FixMath::FixVector3;

namespace {

bool InMask(const Collider2D& c, int mask) {
  return c.InQueries() && ((static_cast<unsigned>(mask) >> c.Layer()) & 1u) != 0;
}

bool BoundsOverlap(const Collider2D& c, FixVector2 lo, FixVector2 hi) {
  return !(c.BoundsMax().x < lo.x || c.BoundsMin().x > hi.x || c.BoundsMax().y < lo.y || c.BoundsMin().y > hi.y);
}

// Keeps hits[0..count) sorted by fraction; equal fractions keep arrival order, which is
// ascending collider id because colliders are visited in id order.
void Insert(std::span<RaycastHit2D> hits, int* count, const RaycastHit2D& hit) {
  const std::size_t n = static_cast<std::size_t>(*count);
  std::size_t pos = n;
  while (pos > 0 && hits[pos - 1].fraction > hit.fraction) --pos;
  if (pos >= hits.size()) return;  // cut at the buffer
  const std::size_t last = std::min(n, hits.size() - 1);
  for (std::size_t i = last; i > pos; --i) hits[i] = hits[i - 1];
  hits[pos] = hit;
  if (n < hits.size()) ++*count;
}

Fix64 Fraction(Fix64 distance, Fix64 length) { return length > Fix64() ? distance / length : Fix64(); }

bool SameOwner(const RaycastHit2D& a, const RaycastHit2D& b) {
  if (a.collider->Owner() != nullptr || b.collider->Owner() != nullptr) return a.collider->Owner() == b.collider->Owner();
  return a.collider == b.collider;
}

}  // namespace

PhysicsScene2D::PhysicsScene2D() : m_layers(PhysicsLayers::ProjectDefaults()) {}
PhysicsScene2D::~PhysicsScene2D() = default;

Collider2D& PhysicsScene2D::Add(std::unique_ptr<Collider2D> collider) {
  m_colliders.push_back(std::move(collider));
  return *m_colliders.back();
}

Collider2D& PhysicsScene2D::CreateCircle(void* owner, Fix64 radius, FixVector2 offset, int layer, const Pose2D& pose) {
  auto c = std::make_unique<Collider2D>(Collider2D::CreateKey{}, m_nextId, owner, ColliderShape::Circle, layer, pose);
  ++m_nextId;
  c->m_offset = offset;
  c->SetRadius(radius);
  return Add(std::move(c));
}

Collider2D& PhysicsScene2D::CreateBox(void* owner, FixVector2 size, FixVector2 offset, int layer, const Pose2D& pose) {
  auto c = std::make_unique<Collider2D>(Collider2D::CreateKey{}, m_nextId, owner, ColliderShape::Box, layer, pose);
  ++m_nextId;
  c->m_offset = offset;
  c->SetSize(size);
  return Add(std::move(c));
}

Collider2D& PhysicsScene2D::CreatePolygon(void* owner, std::span<const FixVector2> points, FixVector2 offset, int layer,
                                          const Pose2D& pose) {
  auto c = std::make_unique<Collider2D>(Collider2D::CreateKey{}, m_nextId, owner, ColliderShape::Polygon, layer, pose);
  c->m_offset = offset;
  c->SetPoints(points);  // may throw before the id is taken
  ++m_nextId;
  return Add(std::move(c));
}

void PhysicsScene2D::Destroy(Collider2D& collider) {
  const auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), collider.Id(),
                                   [](const std::unique_ptr<Collider2D>& c, ColliderId id) { return c->Id() < id; });
  if (it == m_colliders.end() || it->get() != &collider)
    throw std::invalid_argument("collider " + std::to_string(collider.Id()) + " is not in this scene");
  m_colliders.erase(it);
}

void PhysicsScene2D::DestroyOwnedBy(void* owner) {
  std::erase_if(m_colliders, [owner](const std::unique_ptr<Collider2D>& c) { return c->Owner() == owner; });
}

Collider2D* PhysicsScene2D::Find(ColliderId id) const {
  const auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), id,
                                   [](const std::unique_ptr<Collider2D>& c, ColliderId i) { return c->Id() < i; });
  return it != m_colliders.end() && (*it)->Id() == id ? it->get() : nullptr;
}

void PhysicsScene2D::Step(Fix64 /*seconds*/) {
  for (const auto& c : m_colliders) c->ApplyPendingPose();
}

int PhysicsScene2D::RaycastAll(FixVector2 origin, FixVector2 direction, Fix64 distance, std::span<RaycastHit2D> hits,
                               int layerMask) const {
  if (hits.empty()) return 0;
  const FixVector2 dir = direction.Normalized();
  const Fix64 length = Fix64::Max(distance, Fix64());
  const FixVector2 end = origin + dir * length;
  const FixVector2 lo{Fix64::Min(origin.x, end.x), Fix64::Min(origin.y, end.y)};
  const FixVector2 hi{Fix64::Max(origin.x, end.x), Fix64::Max(origin.y, end.y)};
  int count = 0;
  RaycastHit2D hit;
  for (const auto& c : m_colliders) {
    if (!InMask(*c, layerMask) || !BoundsOverlap(*c, lo, hi)) continue;
    if (!detail::RayCollider(*c, origin, dir, length, &hit)) continue;
    hit.collider = c.get();
    hit.fraction = Fraction(hit.distance, length);
    Insert(hits, &count, hit);
  }
  return count;
}

int PhysicsScene2D::CircleCastAll(FixVector2 origin, Fix64 radius, FixVector2 direction, Fix64 distance,
                                  std::span<RaycastHit2D> hits, int layerMask) const {
  if (hits.empty()) return 0;
  const FixVector2 dir = direction.Normalized();
  const Fix64 r = Fix64::Max(radius, Fix64());
  const Fix64 length = Fix64::Max(distance, Fix64());
  const FixVector2 end = origin + dir * length;
  const FixVector2 lo{Fix64::Min(origin.x, end.x) - r, Fix64::Min(origin.y, end.y) - r};
  const FixVector2 hi{Fix64::Max(origin.x, end.x) + r, Fix64::Max(origin.y, end.y) + r};
  int count = 0;
  RaycastHit2D hit;
  for (const auto& c : m_colliders) {
    if (!InMask(*c, layerMask) || !BoundsOverlap(*c, lo, hi)) continue;
    if (!detail::CircleCast(*c, origin, r, dir, length, &hit)) continue;
    hit.collider = c.get();
    hit.fraction = Fraction(hit.distance, length);
    Insert(hits, &count, hit);
  }
  return count;
}

int PhysicsScene2D::RaycastArc(FixVector2 origin, FixVector2 direction, Fix64 distance,
                               std::span<RaycastHit2D> scratch, std::span<RaycastHit2D> results, int layerMask,
                               const FixQuaternion& base, Fix64 angleDegrees) const {
  const FixVector3 d{direction, Fix64()};
  const FixQuaternion turns[] = {base, base * FixQuaternion::RotationZ(angleDegrees),
                                 base * FixQuaternion::RotationZ(-angleDegrees)};
  int count = 0;
  for (const FixQuaternion& q : turns) {
    const int n = RaycastAll(origin, (q * d).XY(), distance, scratch, layerMask);
    for (int i = 0; i < n; ++i) {
      const RaycastHit2D& h = scratch[static_cast<std::size_t>(i)];
      const bool seen = std::any_of(results.begin(), results.begin() + count,
                                    [&h](const RaycastHit2D& r) { return SameOwner(r, h); });
      if (seen) continue;
      if (static_cast<std::size_t>(count) >= results.size())
        throw std::out_of_range("arc hit buffer of " + std::to_string(results.size()) + " is full");
      results[static_cast<std::size_t>(count++)] = h;
    }
  }
  return count;
}

int PhysicsScene2D::RaycastAll(Float2 origin, Float2 direction, float distance, std::span<RaycastHit2D> hits,
                               int layerMask) const {
  return RaycastAll(FixVector2::FromFloat(origin.x, origin.y), FixVector2::FromFloat(direction.x, direction.y),
                    Fix64::FromFloat(distance), hits, layerMask);
}

int PhysicsScene2D::CircleCastAll(Float2 origin, float radius, Float2 direction, float distance,
                                  std::span<RaycastHit2D> hits, int layerMask) const {
  return CircleCastAll(FixVector2::FromFloat(origin.x, origin.y), Fix64::FromFloat(radius),
                       FixVector2::FromFloat(direction.x, direction.y), Fix64::FromFloat(distance), hits, layerMask);
}

int PhysicsScene2D::RaycastArc(Float2 origin, Float2 direction, float distance, std::span<RaycastHit2D> scratch,
                               std::span<RaycastHit2D> results, int layerMask, FloatQuaternion base,
                               float angleDegrees) const {
  const FixQuaternion q{Fix64::FromFloat(base.x), Fix64::FromFloat(base.y), Fix64::FromFloat(base.z),
                        Fix64::FromFloat(base.w)};
  return RaycastArc(FixVector2::FromFloat(origin.x, origin.y), FixVector2::FromFloat(direction.x, direction.y),
                    Fix64::FromFloat(distance), scratch, results, layerMask, q, Fix64::FromFloat(angleDegrees));
}

}  // namespace Physics2D
