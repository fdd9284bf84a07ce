/*
 * A plain colour value, opaque white by default, with a per-channel blend.
 */
#pragma once
// RGBA colour with float channels in [0, 1].

namespace Host {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // Alpha blends like the rest, and t is not clamped: 0.25 between 0 and 1 gives 0.25, while 2
  // overshoots to 2.
  static constexpr Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
            p.a + (q.a - p.a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace Host
