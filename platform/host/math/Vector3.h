/*
 * Value type whose arithmetic works per component, with products, interpolation and length built
 * on top of it. Magnitude comes from Dot and Distance from Magnitude, so a change to Dot reaches
 * all three.
 */
#pragma once
// Plain float 3D vector of the presentation side: transforms, cameras, tweens.
// The simulation keeps its own fixed-point vectors and converts at the boundary.
#include <cmath>

namespace Host {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // z may be left out, so two numbers give a point in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  // Component-wise product and quotient, for scales.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // An axis with a zero divisor gives 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1) gives
  // (3, 0, 5).
  static constexpr Vector3 InverseScale(Vector3 a, Vector3 b) {
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f,
            b.z != 0.0f ? a.z / b.z : 0.0f};
  }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: x cross y is +z, y cross x is -z. Quaternion's rotation of a vector relies on
  // this sign.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

  float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
};

}  // namespace Host
