/*
 * Maps linear progress to eased progress with one closed formula per curve, keeping no state.
 */
#include "platform/host/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Host {

// Progress outside 0..1 is clamped first, so the ends are exactly 0 and 1 without rounding from
// the formulas.
float Evaluate(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float pi = std::numbers::pi_v<float>;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    // Both halves give 0.5 at t = 0.5, so the curve has no jump.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1.0f;
      return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f * t - 2.0f;
      return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InSine: return 1.0f - std::cos(t * pi * 0.5f);
    case Ease::OutSine: return std::sin(t * pi * 0.5f);
    case Ease::InOutSine: return -0.5f * (std::cos(pi * t) - 1.0f);
    case Ease::OutBack: {
      constexpr float s = 1.70158f;
      const float u = t - 1.0f;
      // Passes 1 before settling: t = 0.5 gives about 1.088.
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
  }
  return t;
}

}  // namespace Host
