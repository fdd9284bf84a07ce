#include "platform/physics2d/ShapeQueries.h"

namespace Physics2D::detail {

using FixMath::Fix64;
using FixMath::FixVector2;

namespace {

const Fix64 kZero;

// First s in [0, length] where the ray enters the circle (centre, r), given the origin
// lies outside it.
bool RayEntersCircle(FixVector2 centre, Fix64 r, FixVector2 origin, FixVector2 dir, Fix64 length, Fix64* s) {
  const FixVector2 m = origin - centre;
  const Fix64 b = FixVector2::Dot(m, dir);
  if (b >= kZero) return false;  // moving away, or not at all
  const Fix64 c = FixVector2::Dot(m, m) - r * r;
  const Fix64 disc = b * b - c;
  if (disc < kZero) return false;
  const Fix64 t = Fix64::Max(-b - Fix64::Sqrt(disc), kZero);
  if (t > length) return false;
  *s = t;
  return true;
}

// n / d with d > 0, ordered exactly.
struct Fraction {
  std::int64_t n, d;
  friend bool operator<(const Fraction& a, const Fraction& b) {
    const FixMath::detail::UInt128 l = FixMath::detail::MulS64(a.n, b.d), r = FixMath::detail::MulS64(b.n, a.d);
    if (l.hi != r.hi) return static_cast<std::int64_t>(l.hi) < static_cast<std::int64_t>(r.hi);
    return l.lo < r.lo;
  }
};

void StartInside(FixVector2 origin, FixVector2 dir, RaycastHit2D* hit) {
  hit->point = origin;
  hit->normal = -dir;
  hit->distance = kZero;
}

}  // namespace

bool RayCollider(const Collider2D& c, FixVector2 origin, FixVector2 dir, Fix64 length, RaycastHit2D* hit) {
  if (c.Shape() == ColliderShape::Circle) {
    const FixVector2 m = origin - c.WorldCentre();
    const Fix64 r = c.WorldRadius();
    if (FixVector2::Dot(m, m) <= r * r) {
      StartInside(origin, dir, hit);
      return true;
    }
    Fix64 s;
    if (!RayEntersCircle(c.WorldCentre(), r, origin, dir, length, &s)) return false;
    hit->point = origin + dir * s;
    hit->normal = (hit->point - c.WorldCentre()) * c.InverseWorldRadius();
    hit->distance = s;
    return true;
  }
  // A ray that misses the polygon's bounding circle misses the polygon.
  {
    const FixVector2 m = origin - c.WorldCentre();
    const Fix64 b = FixVector2::Dot(m, dir);
    const Fix64 cc = FixVector2::Dot(m, m) - c.BoundingRadiusSquared();
    if (cc > kZero && (b >= kZero || b * b < cc)) return false;
  }
  // Convex polygon: clip the ray against every edge's half-plane. The bounds of the
  // clip are kept as fractions n / d with d > 0 and compared by exact 128-bit cross
  // products, so only the final distance needs a division.
  const auto v = c.WorldVertices();
  const auto n = c.WorldNormals();
  Fraction lower{0, 1}, upper{length.Raw(), Fix64::OneRaw};
  int entering = -1;
  bool inside = true;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (n[i] == FixVector2()) continue;  // a repeated point
    const Fix64 num = FixVector2::Dot(n[i], v[i] - origin);
    const Fix64 den = FixVector2::Dot(n[i], dir);
    if (num < kZero) inside = false;
    if (den == kZero) {
      if (num < kZero) return false;  // parallel, outside this edge
      continue;
    }
    if (den < kZero) {
      const Fraction t{(-num).Raw(), (-den).Raw()};
      if (lower < t) {
        lower = t;
        entering = static_cast<int>(i);
      }
    } else {
      const Fraction t{num.Raw(), den.Raw()};
      if (t < upper) upper = t;
    }
    if (upper < lower) return false;
  }
  if (inside) {
    StartInside(origin, dir, hit);
    return true;
  }
  if (entering < 0) return false;
  const Fix64 s = Fix64::FromRaw(lower.n) / Fix64::FromRaw(lower.d);
  hit->point = origin + dir * s;
  hit->normal = n[static_cast<std::size_t>(entering)];
  hit->distance = s;
  return true;
}

bool CircleOverlap(const Collider2D& c, FixVector2 centre, Fix64 radius, RaycastHit2D* hit) {
  if (c.Shape() == ColliderShape::Circle) {
    const FixVector2 d = centre - c.WorldCentre();
    const Fix64 reach = radius + c.WorldRadius();
    if (Fix64::Abs(d.x) > reach || Fix64::Abs(d.y) > reach) return false;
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
    const Fix64 s = FixVector2::Dot(n[i], centre - v[i]);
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

bool CircleCast(const Collider2D& c, FixVector2 origin, Fix64 radius, FixVector2 dir, Fix64 length,
                RaycastHit2D* hit) {
  if (CircleOverlap(c, origin, radius, hit)) return true;
  if (dir == FixVector2()) return false;
  if (c.Shape() == ColliderShape::Circle) {
    Fix64 s;
    if (!RayEntersCircle(c.WorldCentre(), c.WorldRadius() + radius, origin, dir, length, &s)) return false;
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
    if (RayEntersCircle(v[i], radius, origin, dir, length, &s) && (!found || s < best)) {
      found = true;
      best = s;
      hit->normal = (origin + dir * s - v[i]).Normalized();
      hit->point = v[i];
    }
    if (n[i] == FixVector2()) continue;
    const Fix64 den = FixVector2::Dot(n[i], dir);
    if (den >= kZero) continue;
    const Fix64 t = (radius - FixVector2::Dot(n[i], origin - v[i])) / den;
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

}  // namespace Physics2D::detail
