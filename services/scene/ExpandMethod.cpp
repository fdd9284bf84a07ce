#include "services/scene/ExpandMethod.h"

#include <algorithm>
#include <cmath>

namespace Corvane {

float ExpandMethod::Vector2Angle(Host::Vector2 from, Host::Vector2 to) {
  const float denominator = std::sqrt((from.x * from.x + from.y * from.y) * (to.x * to.x + to.y * to.y));
  float angle = 0.0f;
  if (denominator >= 1e-15f) {
    const float dot = std::clamp((from.x * to.x + from.y * to.y) / denominator, -1.0f, 1.0f);
    angle = std::acos(dot) * 57.29578f;
  }
  const float crossZ = from.x * to.y - from.y * to.x;
  return crossZ <= 0.0f ? -angle : angle;
}

void ExpandMethod::SetScale(Host::Transform& transform, Host::Vector3 scale, bool recursive) {
  transform.SetLocalScale(scale);
  if (!recursive) return;
  for (std::size_t i = 0; i < transform.ChildCount(); ++i) SetScale(transform.GetChild(i), scale, true);
}

}  // namespace Corvane
