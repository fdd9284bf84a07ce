#pragma once
// Easing curves for tweens: progress 0..1 in, eased progress out.

namespace Host {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  OutBack,
};

// The curve tweens use unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

}  // namespace Host
