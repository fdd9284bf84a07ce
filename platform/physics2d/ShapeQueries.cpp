#include "platform/physics2d/ShapeQueries.h"

#include "platform/physics2d/SmallFix.h"

namespace Physics2D::detail {

using FixMath::Fix64;
using FixMath::FixVector2;

namespace {

const Fix64 kZero;

// First s in [0, length] where the ray enters the circle (centre, r), given the origin
// lies outside it.
template <class A>
bool RayEntersCircle(FixVector2 centre, Fix64 r, FixVector2 origin, FixVector2 dir, Fix64 length, Fix64* s) {
  const FixVector2 m = A::Sub(origin, centre);
  const Fix64 b = A::Dot(m, dir);
  if (b >= kZero) return false;  // moving away, or not at all
  const Fix64 c = A::Sub(A::Dot(m, m), A::Mul(r, r));
  const Fix64 disc = A::Sub(A::Mul(b, b), c);
  if (disc < kZero) return false;
  const Fix64 t = Fix64::Max(A::Sub(-b, Fix64::Sqrt(disc)), kZero);
  if (t > length) return false;
  *s = t;
  return true;
}

void StartInside(FixVector2 origin, FixVector2 dir, RaycastHit2D* hit) {
  hit->point = origin;
  hit->normal = -dir;
  hit->distance = kZero;
}

template <class A>
RayEntry EnterCircle(const Collider2D& c, FixVector2 origin, FixVector2 dir, Fix64 length) {
  RayEntry e;
  const FixVector2 m = A::Sub(origin, c.WorldCentre());
  const Fix64 r = c.WorldRadius();
  if (A::Dot(m, m) <= A::Mul(r, r)) {
    e.kind = RayEntry::Kind::Inside;
  } else if (RayEntersCircle<A>(c.WorldCentre(), r, origin, dir, length, &e.distance)) {
    e.kind = RayEntry::Kind::Circle;
  }
  return e;
}

// a.n / a.d < b.n / b.d for positive denominators, exactly.
bool Less(std::int64_t an, std::int64_t ad, std::int64_t bn, std::int64_t bd) {
#if FIXMATH_HAS_WIDE_INT
  using FixMath::detail::Int128;
  return static_cast<Int128>(an) * bd < static_cast<Int128>(bn) * ad;
#else
  const FixMath::detail::UInt128 l = FixMath::detail::MulS64(an, bd), r = FixMath::detail::MulS64(bn, ad);
  if (l.hi != r.hi) return static_cast<std::int64_t>(l.hi) < static_cast<std::int64_t>(r.hi);
  return l.lo < r.lo;
#endif
}

// Convex polygon: the ray clipped against every edge's half-plane. The bounds of the
// clip are kept as fractions n / d with d > 0 and compared by exact 128-bit cross
// products, so only the final distance needs a division. A miss is a miss whichever
// edge shows it, so one test after the loop stands for the early ends of a clip, and
// the loop only compares the crossings that can move a bound.
template <class A>
RayEntry EnterPolygon(const Collider2D& c, FixVector2 origin, FixVector2 dir, Fix64 length) {
  RayEntry e;
  // A ray that misses the polygon's bounding circle misses the polygon.
  {
    const FixVector2 m = A::Sub(origin, c.WorldCentre());
    const Fix64 b = A::Dot(m, dir);
    const Fix64 cc = A::Sub(A::Dot(m, m), c.BoundingRadiusSquared());
    if (cc > kZero && (b >= kZero || A::Mul(b, b) < cc)) return e;
  }
  const auto v = c.WorldVertices();
  const auto n = c.WorldNormals();
  std::int64_t lowerN = 0, lowerD = 1, upperN = length.Raw(), upperD = Fix64::OneRaw;
  int entering = -1;
  bool inside = true, clipped = false, miss = false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (n[i] == FixVector2()) continue;  // a repeated point
    const Fix64 num = A::Dot(n[i], A::Sub(v[i], origin));
    const Fix64 den = A::Dot(n[i], dir);
    const bool outside = num < kZero;
    inside &= !outside;
    clipped |= den != kZero;
    // Outside a half-plane the ray runs along or leaves: it never gets in.
    miss |= outside & (den >= kZero);
    // The crossing num / den with a positive denominator (when den is not 0). Only
    // from outside can an entry raise the lower bound, which is never below 0.
    const bool entry = den < kZero;
    const std::int64_t tn = entry ? A::Neg(num).Raw() : num.Raw(), td = entry ? A::Neg(den).Raw() : den.Raw();
    const bool raises = entry & outside & Less(lowerN, lowerD, tn, td);
    const bool lowers = (den > kZero) & !outside & Less(tn, td, upperN, upperD);
    lowerN = raises ? tn : lowerN;
    lowerD = raises ? td : lowerD;
    entering = raises ? static_cast<int>(i) : entering;
    upperN = lowers ? tn : upperN;
    upperD = lowers ? td : upperD;
  }
  // Both bounds only ever narrow, so one test at the end finds an empty clip.
  if (miss || (clipped && Less(upperN, upperD, lowerN, lowerD))) return e;
  if (inside) {
    e.kind = RayEntry::Kind::Inside;
  } else if (entering >= 0) {
    e.kind = RayEntry::Kind::Polygon;
    e.edge = entering;
    e.n = lowerN;
    e.d = lowerD;
  }
  return e;
}

template <class A>
bool CircleOverlapWith(const Collider2D& c, FixVector2 centre, Fix64 radius, RaycastHit2D* hit) {
  if (c.Shape() == ColliderShape::Circle) {
    const FixVector2 d = A::Sub(centre, c.WorldCentre());
    const Fix64 reach = A::Add(radius, c.WorldRadius());
    if (Fix64::Abs(d.x) > reach || Fix64::Abs(d.y) > reach) return false;
    if constexpr (A::IsSmall) {
      // The rounded length exceeds reach exactly when |d|^2 > reach^2 + reach (a
      // root never ends in one half), so a miss needs no square root.
      using FixMath::detail::MulS64;
      const FixMath::detail::UInt128 dd = FixMath::detail::Add(MulS64(d.x.Raw(), d.x.Raw()), MulS64(d.y.Raw(), d.y.Raw()));
      const auto r = static_cast<std::uint64_t>(reach.Raw());
      if (FixMath::detail::Add(FixMath::detail::MulU64(r, r), r) < dd) return false;
    }
    const Fix64 dist = d.Magnitude();
    if (dist > reach) return false;
    hit->normal = dist == kZero ? FixVector2::Up() : d / dist;
    hit->point = c.WorldCentre() + hit->normal * c.WorldRadius();
    hit->distance = kZero;
    return true;
  }
  const auto v = c.WorldVertices();
  const auto n = c.WorldNormals();
  // The edge of greatest separation (the first on ties).
  int best = -1;
  Fix64 sep = Fix64::MinValue();
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (n[i] == FixVector2()) continue;
    const Fix64 s = A::Dot(n[i], A::Sub(centre, v[i]));
    if (s > sep) {
      sep = s;
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return false;
  const std::size_t i1 = static_cast<std::size_t>(best), i2 = (i1 + 1) % v.size();
  const FixVector2 normal = n[i1];
  hit->distance = kZero;
  if (sep <= kZero) {  // centre inside or on the boundary
    hit->normal = normal;
    hit->point = centre - normal * sep;
    return true;
  }
  if (sep > radius) return false;
  // Outside: the nearest point is on the best edge or at one of its ends.
  const FixVector2 a = v[i1], b = v[i2];
  FixVector2 nearest;
  if (FixVector2::Dot(centre - a, b - a) <= kZero) {
    nearest = a;
  } else if (FixVector2::Dot(centre - b, a - b) <= kZero) {
    nearest = b;
  } else {
    hit->normal = normal;
    hit->point = centre - normal * sep;
    return true;
  }
  const FixVector2 d = centre - nearest;
  const Fix64 dist = d.Magnitude();
  if (dist > radius) return false;
  hit->normal = d / dist;  // dist > 0: the centre is outside
  hit->point = nearest;
  return true;
}

template <class A>
bool CircleCastWith(const Collider2D& c, FixVector2 origin, Fix64 radius, FixVector2 dir, Fix64 length,
                    RaycastHit2D* hit) {
  if (CircleOverlapWith<A>(c, origin, radius, hit)) return true;
  if (dir == FixVector2()) return false;
  if (c.Shape() == ColliderShape::Circle) {
    Fix64 s;
    if (!RayEntersCircle<A>(c.WorldCentre(), c.WorldRadius() + radius, origin, dir, length, &s)) return false;
    const FixVector2 at = origin + dir * s;
    hit->normal = (at - c.WorldCentre()).Normalized();
    hit->point = c.WorldCentre() + hit->normal * c.WorldRadius();
    hit->distance = s;
    return true;
  }
  // The polygon grown by the radius: its edges pushed out, and circles at its corners.
  const auto v = c.WorldVertices();
  const auto n = c.WorldNormals();
  bool found = false;
  Fix64 best = length;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::size_t j = (i + 1) % v.size();
    Fix64 s;
    if (RayEntersCircle<A>(v[i], radius, origin, dir, length, &s) && (!found || s < best)) {
      found = true;
      best = s;
      hit->normal = (origin + dir * s - v[i]).Normalized();
      hit->point = v[i];
    }
    if (n[i] == FixVector2()) continue;
    const Fix64 den = A::Dot(n[i], dir);
    if (den >= kZero) continue;
    const Fix64 t = A::Sub(radius, A::Dot(n[i], A::Sub(origin, v[i]))) / den;
    if (t < kZero || t > length || (found && t >= best)) continue;
    const FixVector2 at = origin + dir * t - n[i] * radius;  // contact on the edge line
    const FixVector2 e = v[j] - v[i];
    const Fix64 u = FixVector2::Dot(at - v[i], e);
    if (u < kZero || u > FixVector2::Dot(e, e)) continue;
    found = true;
    best = t;
    hit->normal = n[i];
    hit->point = at;
  }
  if (found) hit->distance = best;
  return found;
}

bool Small(const Collider2D& c, FixVector2 origin, FixVector2 dir, Fix64 length) {
  return c.WithinSmallFix() && SmallFix::Holds(origin) && SmallFix::IsUnit(dir) && SmallFix::Holds(length);
}

}  // namespace

RayEntry EnterRay(const Collider2D& c, FixVector2 origin, FixVector2 dir, Fix64 length, bool small) {
  if (c.Shape() == ColliderShape::Circle)
    return small ? EnterCircle<SmallFix>(c, origin, dir, length) : EnterCircle<CheckedFix>(c, origin, dir, length);
  return small ? EnterPolygon<SmallFix>(c, origin, dir, length) : EnterPolygon<CheckedFix>(c, origin, dir, length);
}

void FillRayHit(const Collider2D& c, const RayEntry& e, FixVector2 origin, FixVector2 dir, RaycastHit2D* hit) {
  switch (e.kind) {
    case RayEntry::Kind::Miss:
    case RayEntry::Kind::Inside:
      StartInside(origin, dir, hit);
      return;
    case RayEntry::Kind::Circle:
      hit->point = origin + dir * e.distance;
      hit->normal = (hit->point - c.WorldCentre()) * c.InverseWorldRadius();
      hit->distance = e.distance;
      return;
    case RayEntry::Kind::Polygon: {
      const Fix64 s = Fix64::FromRaw(e.n) / Fix64::FromRaw(e.d);
      hit->point = origin + dir * s;
      hit->normal = c.WorldNormals()[static_cast<std::size_t>(e.edge)];
      hit->distance = s;
      return;
    }
  }
}

bool EntryAtLeast(const RayEntry& e, Fix64 distance) {
  switch (e.kind) {
    case RayEntry::Kind::Miss:
    case RayEntry::Kind::Inside:
      return false;
    case RayEntry::Kind::Circle:
      return e.distance >= distance;
    case RayEntry::Kind::Polygon:
      break;
  }
  // n / d rounded (halves up) is at least D exactly when n / d >= D - 1/2, that is
  // when 2^33 n >= (2 D - 1) d, in raw units.
  const auto n = static_cast<std::uint64_t>(e.n), d = static_cast<std::uint64_t>(e.d);
  const FixMath::detail::UInt128 lhs{n >> 31, n << 33};
  return !(lhs < FixMath::detail::MulU64(2 * static_cast<std::uint64_t>(distance.Raw()) - 1, d));
}

bool RayCollider(const Collider2D& c, FixVector2 origin, FixVector2 dir, Fix64 length, RaycastHit2D* hit) {
  const RayEntry e = EnterRay(c, origin, dir, length, Small(c, origin, dir, length));
  if (e.kind == RayEntry::Kind::Miss) return false;
  FillRayHit(c, e, origin, dir, hit);
  return true;
}

bool CircleOverlap(const Collider2D& c, FixVector2 centre, Fix64 radius, RaycastHit2D* hit) {
  if (c.WithinSmallFix() && SmallFix::Holds(centre) && SmallFix::Holds(radius))
    return CircleOverlapWith<SmallFix>(c, centre, radius, hit);
  return CircleOverlapWith<CheckedFix>(c, centre, radius, hit);
}

bool CircleCast(const Collider2D& c, FixVector2 origin, Fix64 radius, FixVector2 dir, Fix64 length, RaycastHit2D* hit,
                bool small) {
  return small ? CircleCastWith<SmallFix>(c, origin, radius, dir, length, hit)
               : CircleCastWith<CheckedFix>(c, origin, radius, dir, length, hit);
}

bool CircleCast(const Collider2D& c, FixVector2 origin, Fix64 radius, FixVector2 dir, Fix64 length,
                RaycastHit2D* hit) {
  return CircleCast(c, origin, radius, dir, length, hit, Small(c, origin, dir, length) && SmallFix::Holds(radius));
}

}  // namespace Physics2D::detail
