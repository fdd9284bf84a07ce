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

// Keeps hits[0..count) sorted by fraction, then collider id; cut at the buffer's size.
void Insert(std::span<RaycastHit2D> hits, int* count, const RaycastHit2D& hit) {
  const std::size_t n = static_cast<std::size_t>(*count);
  const auto after = [&hit](const RaycastHit2D& h) {
    return h.fraction > hit.fraction || (h.fraction == hit.fraction && h.collider->Id() > hit.collider->Id());
  };
  std::size_t pos = n;
  while (pos > 0 && after(hits[pos - 1])) --pos;
  if (pos >= hits.size()) return;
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

PhysicsScene2D::PhysicsScene2D() = default;
PhysicsScene2D::~PhysicsScene2D() = default;

Collider2D& PhysicsScene2D::Add(std::unique_ptr<Collider2D> collider) {
  m_colliders.push_back(std::move(collider));
  m_proxies.reserve(m_colliders.size());  // so that refreshing never allocates
  MarkChanged();
  return *m_colliders.back();
}

Collider2D& PhysicsScene2D::CreateCircle(void* owner, Fix64 radius, FixVector2 offset, int layer, const Pose2D& pose) {
  auto c = std::make_unique<Collider2D>(Collider2D::CreateKey{}, this, m_nextId, owner, ColliderShape::Circle, layer, pose);
  ++m_nextId;
  c->m_offset = offset;
  c->SetRadius(radius);
  return Add(std::move(c));
}

Collider2D& PhysicsScene2D::CreateBox(void* owner, FixVector2 size, FixVector2 offset, int layer, const Pose2D& pose) {
  auto c = std::make_unique<Collider2D>(Collider2D::CreateKey{}, this, m_nextId, owner, ColliderShape::Box, layer, pose);
  ++m_nextId;
  c->m_offset = offset;
  c->SetSize(size);
  return Add(std::move(c));
}

Collider2D& PhysicsScene2D::CreatePolygon(void* owner, std::span<const FixVector2> points, FixVector2 offset, int layer,
                                          const Pose2D& pose) {
  auto c = std::make_unique<Collider2D>(Collider2D::CreateKey{}, this, m_nextId, owner, ColliderShape::Polygon, layer, pose);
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
  MarkChanged();
}

void PhysicsScene2D::DestroyOwnedBy(void* owner) {
  std::erase_if(m_colliders, [owner](const std::unique_ptr<Collider2D>& c) { return c->Owner() == owner; });
  MarkChanged();
}

Collider2D* PhysicsScene2D::Find(ColliderId id) const {
  const auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), id,
                                   [](const std::unique_ptr<Collider2D>& c, ColliderId i) { return c->Id() < i; });
  return it != m_colliders.end() && (*it)->Id() == id ? it->get() : nullptr;
}

void PhysicsScene2D::Step(Fix64 /*seconds*/) {
  for (const auto& c : m_colliders) c->ApplyPendingPose();
}

void PhysicsScene2D::RefreshProxies() const {
  if (!m_proxiesStale) return;
  m_proxies.clear();
  m_widest = Fix64();
  for (const auto& c : m_colliders) {
    if (!c->InQueries()) continue;
    const FixVector2 lo = c->BoundsMin(), hi = c->BoundsMax();
    const FixVector2 half{(hi.x - lo.x) / 2, (hi.y - lo.y) / 2};
    const Proxy p{lo.x, lo.y, hi.x, hi.y, lo + half, half, 1u << c->Layer(), c.get()};
    m_widest = Fix64::Max(m_widest, p.maxX - p.minX);
    m_proxies.push_back(p);
  }
  std::sort(m_proxies.begin(), m_proxies.end(), [](const Proxy& a, const Proxy& b) {
    return a.minX != b.minX ? a.minX < b.minX : a.collider->Id() < b.collider->Id();
  });
  m_proxiesStale = false;
}

std::pair<std::size_t, std::size_t> PhysicsScene2D::Candidates(FixVector2 lo, FixVector2 hi) const {
  RefreshProxies();
  const Fix64 from = lo.x - m_widest;
  const auto first = std::lower_bound(m_proxies.begin(), m_proxies.end(), from,
                                      [](const Proxy& p, Fix64 x) { return p.minX < x; });
  const auto last = std::upper_bound(first, m_proxies.end(), hi.x, [](Fix64 x, const Proxy& p) { return x < p.minX; });
  return {static_cast<std::size_t>(first - m_proxies.begin()), static_cast<std::size_t>(last - m_proxies.begin())};
}

int PhysicsScene2D::RaycastAll(FixVector2 origin, FixVector2 direction, Fix64 distance, std::span<RaycastHit2D> hits,
                               int layerMask) const {
  if (hits.empty()) return 0;
  const FixVector2 dir = direction.Normalized();
  const Fix64 length = Fix64::Max(distance, Fix64());
  const FixVector2 end = origin + dir * length;
  const FixVector2 lo{Fix64::Min(origin.x, end.x), Fix64::Min(origin.y, end.y)};
  const FixVector2 hi{Fix64::Max(origin.x, end.x), Fix64::Max(origin.y, end.y)};
  const Fix64 adx = Fix64::Abs(dir.x), ady = Fix64::Abs(dir.y);
  const unsigned mask = static_cast<unsigned>(layerMask);
  int count = 0;
  RaycastHit2D hit;
  const auto [first, last] = Candidates(lo, hi);
  for (std::size_t k = first; k < last; ++k) {
    const Proxy& p = m_proxies[k];
    if ((p.layerBit & mask) == 0 || p.maxX < lo.x || p.maxY < lo.y || p.minY > hi.y) continue;
    // The ray's line must pass the bounds: the centre's distance from it against the
    // half extents projected on its normal.
    if (Fix64::Abs(FixVector2::Cross(dir, p.centre - origin)) > ady * p.half.x + adx * p.half.y) continue;
    if (!detail::RayCollider(*p.collider, origin, dir, length, &hit)) continue;
    hit.collider = p.collider;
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
  const unsigned mask = static_cast<unsigned>(layerMask);
  int count = 0;
  RaycastHit2D hit;
  const auto [first, last] = Candidates(lo, hi);
  for (std::size_t k = first; k < last; ++k) {
    const Proxy& p = m_proxies[k];
    if ((p.layerBit & mask) == 0 || p.maxX < lo.x || p.maxY < lo.y || p.minY > hi.y) continue;
    if (!detail::CircleCast(*p.collider, origin, r, dir, length, &hit)) continue;
    hit.collider = p.collider;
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
