#pragma once
// The geometry of one cast against one collider, in fixed point. Each function fills
// point, normal and distance of the hit and returns whether there is one.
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

}  // namespace Physics2D::detail
