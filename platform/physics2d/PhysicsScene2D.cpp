#include "platform/physics2d/PhysicsScene2D.h"

#include <algorithm>
#include <stdexcept>

#include "platform/physics2d/ShapeQueries.h"
#include "platform/physics2d/SmallFix.h"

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

// A start inside (distance 0) needs no division.
Fix64 Fraction(Fix64 distance, Fix64 length) {
  return length > Fix64() && distance != Fix64() ? distance / length : Fix64();
}

bool SameOwner(const RaycastHit2D& a, const RaycastHit2D& b) {
  if (a.collider->Owner() != nullptr || b.collider->Owner() != nullptr) return a.collider->Owner() == b.collider->Owner();
  return a.collider == b.collider;
}

// What the test of each candidate of a cast reads, in one place: the cast, its box
// (the segment's widened by the radius) and the hits so far.
template <class A>
struct CastQuery {
  CastQuery(FixVector2 origin_, FixVector2 dir_, Fix64 length_, Fix64 radius_, std::span<RaycastHit2D> hits_,
            unsigned mask_)
      : origin(origin_), dir(dir_), length(length_), radius(radius_), mask(mask_), hits(hits_) {
    const FixVector2 end = A::Add(origin, A::Mul(dir, length));
    lo = {A::Sub(Fix64::Min(origin.x, end.x), radius), A::Sub(Fix64::Min(origin.y, end.y), radius)};
    hi = {A::Add(Fix64::Max(origin.x, end.x), radius), A::Add(Fix64::Max(origin.y, end.y), radius)};
  }
  // Keeps the hit that the collider's cast filled in the buffer (sorted, cut at its size).
  void Keep(Collider2D* collider) {
    hit.collider = collider;
    hit.fraction = Fraction(hit.distance, length);
    Insert(hits, &count, hit);
  }

  FixVector2 origin, dir, lo, hi;
  Fix64 length, radius;
  unsigned mask;
  int count = 0;
  std::span<RaycastHit2D> hits;
  RaycastHit2D hit;
};

}  // namespace

// A proxy over more cells than this is kept apart from the grid.
constexpr std::size_t kMostCellsPerProxy = 16;
// Scenes of up to this many proxies have no grid: the queries sweep the proxies.
// Past it a ray's sweep over the proxies between its ends' x (widened by the
// widest proxy) meets more candidates than the cells along the ray hold.
constexpr std::size_t kMostSwept = 128;

PhysicsScene2D::PhysicsScene2D() = default;
PhysicsScene2D::~PhysicsScene2D() = default;

Collider2D& PhysicsScene2D::Add(std::unique_ptr<Collider2D> collider) {
  m_colliders.push_back(std::move(collider));
  // Room for what a refresh builds, so that refreshing never allocates: at most
  // (sqrt(n) + 2)^2 <= 2n + 10 cells, and a proxy in at most kMostCellsPerProxy.
  const std::size_t n = m_colliders.size();
  const auto room = [](auto& v, std::size_t size) {
    if (v.capacity() < size) {
      v.clear();
      v.reserve(2 * size);
    }
  };
  room(m_proxies, n);
  room(m_seen, n);
  room(m_apart, n);
  room(m_cellStart, 2 * n + 11);
  room(m_cellItems, kMostCellsPerProxy * n);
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
  std::erase(m_pendingPoses, &collider);
  m_colliders.erase(it);
  MarkChanged();
}

void PhysicsScene2D::DestroyOwnedBy(void* owner) {
  std::erase_if(m_pendingPoses, [owner](const Collider2D* c) { return c->Owner() == owner; });
  std::erase_if(m_colliders, [owner](const std::unique_ptr<Collider2D>& c) { return c->Owner() == owner; });
  MarkChanged();
}

Collider2D* PhysicsScene2D::Find(ColliderId id) const {
  const auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), id,
                                   [](const std::unique_ptr<Collider2D>& c, ColliderId i) { return c->Id() < i; });
  return it != m_colliders.end() && (*it)->Id() == id ? it->get() : nullptr;
}

void PhysicsScene2D::Step(Fix64 /*seconds*/) {
  // In id order, as a walk over every collider would apply them.
  std::sort(m_pendingPoses.begin(), m_pendingPoses.end(),
            [](const Collider2D* a, const Collider2D* b) { return a->Id() < b->Id(); });
  for (Collider2D* c : m_pendingPoses) c->ApplyPendingPose();
  m_pendingPoses.clear();
}

void PhysicsScene2D::RefreshProxies() const {
  if (!m_proxiesStale) return;
  m_proxies.clear();
  m_widest = Fix64();
  m_allSmall = true;
  for (const auto& c : m_colliders) {
    if (!c->InQueries()) continue;
    m_allSmall &= c->WithinSmallFix();
    const FixVector2 lo = c->BoundsMin(), hi = c->BoundsMax();
    const FixVector2 half{(hi.x - lo.x) / 2, (hi.y - lo.y) / 2};
    m_proxies.push_back(Proxy{lo.x, lo.y, hi.x, hi.y, lo + half, half, 1u << c->Layer(), c.get()});
    m_widest = Fix64::Max(m_widest, hi.x - lo.x);
  }
  std::sort(m_proxies.begin(), m_proxies.end(), [](const Proxy& a, const Proxy& b) {
    return a.minX != b.minX ? a.minX < b.minX : a.collider->Id() < b.collider->Id();
  });
  BuildGrid();
  m_proxiesStale = false;
}

void PhysicsScene2D::BuildGrid() const {
  // The vectors keep their room, so a refresh allocates only when the scene grew.
  m_cellStart.clear();
  m_cellItems.clear();
  m_apart.clear();
  m_seen.assign(m_proxies.size(), 0);
  m_query = 0;
  m_cols = m_rows = 0;
  // Few proxies are swept faster in their order of left edges than looked up in cells.
  if (m_proxies.size() <= kMostSwept) return;
  FixVector2 lo{m_proxies[0].minX, m_proxies[0].minY}, hi{m_proxies[0].maxX, m_proxies[0].maxY};
  Fix64 extents;
  for (const Proxy& p : m_proxies) {
    lo = {Fix64::Min(lo.x, p.minX), Fix64::Min(lo.y, p.minY)};
    hi = {Fix64::Max(hi.x, p.maxX), Fix64::Max(hi.y, p.maxY)};
    extents += p.half.x + p.half.y;
  }
  // About as many cells as proxies, and no cell smaller than a typical proxy.
  const int n = static_cast<int>(m_proxies.size());
  int side = 1;
  while ((side + 1) * (side + 1) <= n) ++side;
  // A power of two in raw units, so a coordinate finds its cell with one shift.
  const Fix64 wanted = Fix64::Max(Fix64::Max((hi.x - lo.x) / side, (hi.y - lo.y) / side), extents / n);
  m_cellShift = 0;
  while (m_cellShift < 62 && (std::int64_t{1} << m_cellShift) < wanted.Raw()) ++m_cellShift;
  m_cell = Fix64::FromRaw(std::int64_t{1} << m_cellShift);
  m_gridOrigin = lo;
  m_cols = static_cast<int>((hi.x - lo.x).Raw() >> m_cellShift) + 1;
  m_rows = static_cast<int>((hi.y - lo.y).Raw() >> m_cellShift) + 1;

  // Counts per cell, then starts, then the lists filled by moving each start to its
  // end, then the starts back in place.
  const std::size_t cells = static_cast<std::size_t>(m_cols) * static_cast<std::size_t>(m_rows);
  m_cellStart.assign(cells + 1, 0);
  const auto cellsOf = [this](const Proxy& p) { return CellsOf({p.minX, p.minY}, {p.maxX, p.maxY}); };
  const auto spread = [](const CellRange& r) { return (r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1); };
  for (std::size_t i = 0; i < m_proxies.size(); ++i) {
    const CellRange r = cellsOf(m_proxies[i]);
    if (static_cast<std::size_t>(spread(r)) > kMostCellsPerProxy) {
      m_apart.push_back(static_cast<unsigned>(i));
      continue;
    }
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) ++m_cellStart[static_cast<std::size_t>(y * m_cols + x) + 1];
  }
  for (std::size_t c = 0; c < cells; ++c) m_cellStart[c + 1] += m_cellStart[c];
  m_cellItems.resize(m_cellStart[cells]);
  for (std::size_t i = 0; i < m_proxies.size(); ++i) {
    const CellRange r = cellsOf(m_proxies[i]);
    if (static_cast<std::size_t>(spread(r)) > kMostCellsPerProxy) continue;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) m_cellItems[m_cellStart[static_cast<std::size_t>(y * m_cols + x)]++] = static_cast<unsigned>(i);
  }
  for (std::size_t c = cells; c > 0; --c) m_cellStart[c] = m_cellStart[c - 1];
  m_cellStart[0] = 0;
}

int PhysicsScene2D::CellX(Fix64 x) const {
  const std::int64_t d = (x - m_gridOrigin.x).Raw();
  if (d <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(d >> m_cellShift, m_cols - 1));
}

int PhysicsScene2D::CellY(Fix64 y) const {
  const std::int64_t d = (y - m_gridOrigin.y).Raw();
  if (d <= 0) return 0;
  return static_cast<int>(std::min<std::int64_t>(d >> m_cellShift, m_rows - 1));
}

PhysicsScene2D::CellRange PhysicsScene2D::CellsOf(FixVector2 lo, FixVector2 hi) const {
  return {CellX(lo.x), CellY(lo.y), CellX(hi.x), CellY(hi.y)};
}

template <class Visit>
void PhysicsScene2D::VisitRow(int y, int x0, int x1, const Visit& visit) const {
  // Local copies: the stores to the seen marks could otherwise be taken to change them.
  const unsigned* const cellStart = m_cellStart.data() + static_cast<std::size_t>(y * m_cols);
  const unsigned* const items = m_cellItems.data();
  unsigned* const seen = m_seen.data();
  const Proxy* const proxies = m_proxies.data();
  const unsigned query = m_query;
  for (int x = x0; x <= x1; ++x) {
    for (unsigned k = cellStart[x], end = cellStart[x + 1]; k < end; ++k) {
      const unsigned i = items[k];
      if (seen[i] == query) continue;
      seen[i] = query;
      visit(proxies[i]);
    }
  }
}

template <class A, class Visit>
inline __attribute__((always_inline)) void PhysicsScene2D::ForEachCandidate(FixVector2 lo, FixVector2 hi,
                                                                            const FixVector2* rayOrigin,
                                                                            FixVector2 rayDir,
                                                                            const Visit& visit) const {
  if (m_cols != 0) {
    VisitGrid<A>(lo, hi, rayOrigin, rayDir, visit);
    return;
  }
  // No grid: the proxies from the one whose left edge may still reach lo.x (the
  // widest bounds the search) to the last that starts by hi.x.
  const auto first = std::lower_bound(m_proxies.begin(), m_proxies.end(), lo.x - m_widest,
                                      [](const Proxy& p, Fix64 x) { return p.minX < x; });
  const auto last = std::upper_bound(first, m_proxies.end(), hi.x, [](Fix64 x, const Proxy& p) { return x < p.minX; });
  for (auto it = first; it != last; ++it) visit(*it);
}

template <class A, class Visit>
void PhysicsScene2D::VisitGrid(FixVector2 lo, FixVector2 hi, const FixVector2* rayOrigin, FixVector2 rayDir,
                               const Visit& visit) const {
  if (++m_query == 0) {  // wrapped: no proxy may look seen
    std::fill(m_seen.begin(), m_seen.end(), 0u);
    m_query = 1;
  }
  for (unsigned i : m_apart) visit(m_proxies[i]);
  const CellRange r = CellsOf(lo, hi);
  // A slanted ray passes only some cells of each row: those between the ray's x at
  // the row's lower and upper edge (within the box), widened for the rounding of the
  // slope and by a sixteenth of a cell. A ray within 1/256 of the horizontal spans
  // few rows and is given the whole width of its box, so the slope stays small.
  const bool slanted = rayOrigin != nullptr && rayDir.x != Fix64() &&
                       Fix64::Abs(rayDir.y) >= Fix64::FromRaw(std::int64_t{1} << 24);
  const Fix64 slope = slanted ? rayDir.x / rayDir.y : Fix64();
  for (int y = r.y0; y <= r.y1; ++y) {
    int x0 = r.x0, x1 = r.x1;
    if (slanted) {
      const Fix64 ya = Fix64::Max(lo.y, m_gridOrigin.y + Fix64::FromRaw(std::int64_t{y} << m_cellShift));
      const Fix64 yb = Fix64::Min(hi.y, m_gridOrigin.y + Fix64::FromRaw(std::int64_t{y + 1} << m_cellShift));
      if (ya <= yb) {
        const Fix64 da = A::Sub(ya, rayOrigin->y), db = A::Sub(yb, rayOrigin->y);
        const Fix64 xa = A::Add(rayOrigin->x, A::Mul(da, slope)), xb = A::Add(rayOrigin->x, A::Mul(db, slope));
        const Fix64 pad = m_cell / 16 + Fix64::FromRaw((Fix64::Abs(da).Raw() >> 28) + (Fix64::Abs(db).Raw() >> 28) + 16);
        x0 = std::max(x0, CellX(Fix64::Min(xa, xb) - pad));
        x1 = std::min(x1, CellX(Fix64::Max(xa, xb) + pad));
      }
    }
    VisitRow(y, x0, x1, visit);
  }
}

int PhysicsScene2D::RaycastAll(FixVector2 origin, FixVector2 direction, Fix64 distance, std::span<RaycastHit2D> hits,
                               int layerMask) const {
  if (hits.empty()) return 0;
  const FixVector2 dir = direction.Normalized();
  const Fix64 length = Fix64::Max(distance, Fix64());
  RefreshProxies();
  // The direction is of unit length (or zero) by now.
  if (m_allSmall && detail::SmallFix::Holds(origin) && detail::SmallFix::Holds(length))
    return RaycastCandidates<detail::SmallFix>(origin, dir, length, hits, static_cast<unsigned>(layerMask));
  return RaycastCandidates<detail::CheckedFix>(origin, dir, length, hits, static_cast<unsigned>(layerMask));
}

template <class A>
int PhysicsScene2D::RaycastCandidates(FixVector2 origin, FixVector2 dir, Fix64 length, std::span<RaycastHit2D> hits,
                                      unsigned mask) const {
  struct RayQuery : CastQuery<A> {
    using CastQuery<A>::CastQuery;
    Fix64 adx = Fix64::Abs(this->dir.x), ady = Fix64::Abs(this->dir.y);
    // Once the buffer is full, an entry at least this far (one raw unit of fraction
    // past the last hit's) would be cut from it, so it is dropped before the division
    // that gives its distance.
    bool cuts = A::IsSmall && this->length > Fix64();
    Fix64 cut = Fix64::MaxValue();
    Fix64 fractionStep = Fix64::FromRaw((this->length.Raw() >> Fix64::FractionBits) + 1);
  } q{origin, dir, length, Fix64(), hits, mask};
  ForEachCandidate<A>(q.lo, q.hi, &q.origin, dir, [&q](const Proxy& p) __attribute__((always_inline)) {
    if (!Meets(p, q.lo, q.hi, q.mask)) return;
    // The ray's line must pass the bounds: the centre's distance from it against the
    // half extents projected on its normal.
    if (Fix64::Abs(A::Cross(q.dir, A::Sub(p.centre, q.origin))) >
        A::Add(A::Mul(q.ady, p.half.x), A::Mul(q.adx, p.half.y)))
      return;
    const detail::RayEntry e = detail::EnterRay(*p.collider, q.origin, q.dir, q.length, A::IsSmall);
    if (e.kind == detail::RayEntry::Kind::Miss) return;
    const bool full = static_cast<std::size_t>(q.count) == q.hits.size();
    if (q.cuts && full && detail::EntryAtLeast(e, q.cut)) return;
    detail::FillRayHit(*p.collider, e, q.origin, q.dir, &q.hit);
    q.Keep(p.collider);
    if (q.cuts && static_cast<std::size_t>(q.count) == q.hits.size()) q.cut = q.hits.back().distance + q.fractionStep;
  });
  return q.count;
}

int PhysicsScene2D::CircleCastAll(FixVector2 origin, Fix64 radius, FixVector2 direction, Fix64 distance,
                                  std::span<RaycastHit2D> hits, int layerMask) const {
  if (hits.empty()) return 0;
  const FixVector2 dir = direction.Normalized();
  const Fix64 r = Fix64::Max(radius, Fix64());
  const Fix64 length = Fix64::Max(distance, Fix64());
  RefreshProxies();
  if (m_allSmall && detail::SmallFix::Holds(origin) && detail::SmallFix::Holds(r) && detail::SmallFix::Holds(length))
    return CircleCastCandidates<detail::SmallFix>(origin, r, dir, length, hits, static_cast<unsigned>(layerMask));
  return CircleCastCandidates<detail::CheckedFix>(origin, r, dir, length, hits, static_cast<unsigned>(layerMask));
}

template <class A>
int PhysicsScene2D::CircleCastCandidates(FixVector2 origin, Fix64 radius, FixVector2 dir, Fix64 length,
                                         std::span<RaycastHit2D> hits, unsigned mask) const {
  CastQuery<A> q{origin, dir, length, radius, hits, mask};
  ForEachCandidate<A>(q.lo, q.hi, nullptr, dir, [&q](const Proxy& p) __attribute__((always_inline)) {
    if (!Meets(p, q.lo, q.hi, q.mask)) return;
    if (!detail::CircleCast(*p.collider, q.origin, q.radius, q.dir, q.length, &q.hit, A::IsSmall)) return;
    q.Keep(p.collider);
  });
  return q.count;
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
