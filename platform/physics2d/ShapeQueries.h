#pragma once
// The geometry of one cast against one collider, in fixed point. Each function fills
// point, normal and distance of the hit and returns whether there is one.
#include <cstdint>

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Physics2D::detail {

// A ray from origin along the unit direction dir (or the zero vector) over length.
// Starting inside or on the collider: distance 0, the origin as point and -dir as normal.
bool RayCollider(const Collider2D& c, FixMath::FixVector2 origin, FixMath::FixVector2 dir, FixMath::Fix64 length,
                 RaycastHit2D* hit);

// A circle standing at centre touching or overlapping the collider. The point is the
// collider's surface point nearest the centre and the normal the outward normal there,
// which points from the surface to a centre outside. A centre inside or on the collider
// takes the nearest edge's outward normal; a centre on a circle collider's own centre
// takes up (0, 1).
bool CircleOverlap(const Collider2D& c, FixMath::FixVector2 centre, FixMath::Fix64 radius, RaycastHit2D* hit);

// A circle moved from origin along the unit direction dir over length; a circle that
// already overlaps at the start reports the overlap at distance 0.
bool CircleCast(const Collider2D& c, FixMath::FixVector2 origin, FixMath::Fix64 radius, FixMath::FixVector2 dir,
                FixMath::Fix64 length, RaycastHit2D* hit);

// RayCollider in two steps, so that a caller can drop an entry it has no room for
// before the division that gives the entry's distance.
struct RayEntry {
  enum class Kind : std::uint8_t { Miss, Inside, Circle, Polygon };
  Kind kind = Kind::Miss;
  int edge = -1;            // Polygon: the edge the ray enters by
  FixMath::Fix64 distance;  // Circle
  std::int64_t n = 0, d = 1;  // Polygon: the distance is n / d in raw units (n, d > 0)
};
// A ray as RayCollider takes it; small says that the ray and the collider lie within
// SmallFix's limits.
RayEntry EnterRay(const Collider2D& c, FixMath::FixVector2 origin, FixMath::FixVector2 dir, FixMath::Fix64 length,
                  bool small);
// The hit of an entry that is not a miss.
void FillRayHit(const Collider2D& c, const RayEntry& e, FixMath::FixVector2 origin, FixMath::FixVector2 dir,
                RaycastHit2D* hit);
// Whether the entry's distance (rounded as RayCollider rounds it) is at least
// distance, which is positive; decided without dividing.
bool EntryAtLeast(const RayEntry& e, FixMath::Fix64 distance);

// CircleCast for a circle and collider within SmallFix's limits, or not.
bool CircleCast(const Collider2D& c, FixMath::FixVector2 origin, FixMath::Fix64 radius, FixMath::FixVector2 dir,
                FixMath::Fix64 length, RaycastHit2D* hit, bool small);

}  // namespace Physics2D::detail
