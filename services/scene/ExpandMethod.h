#pragma once
// Vector and transform shortcuts the games use.
#include "platform/host/Transform.h"
#include "platform/host/Vector2.h"

namespace Corvane {

struct ExpandMethod {
  // The unsigned angle in degrees between the vectors, negated when the z of their
  // cross product is 0 or less (so equal vectors give -0).
  static float Vector2Angle(Host::Vector2 from, Host::Vector2 to);
  // Sets the local scale, and with the flag that of every descendant.
  static void SetScale(Host::Transform& transform, Host::Vector3 scale, bool recursive);
};

}  // namespace Corvane
