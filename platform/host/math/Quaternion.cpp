/*
 * Builds rotations from an axis and angle or from Euler angles in degrees, reads the angles back
 * in [0, 360), and compares rotations.
 */
#include "platform/host/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace Host {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float deg) {
  // fmod keeps the sign of its input: -450 becomes -90, then 270.
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0.0f;  // keep -0.00001 from reading as 359.99999
  return r;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  const float len = axis.Magnitude();
  if (len == 0.0f) return Identity();
  const float half = deg * kDegToRad * 0.5f;
  // Dividing by the length here normalises the axis, so callers may pass one of any length but
  // zero, which gives the identity.
  const float s = std::sin(half) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Applied z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler() for the y*x*z order.
  const float sinX = 2.0f * (w * x - y * z);
  float ex;
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  if (std::fabs(sinX) >= 1.0f) {
    ex = std::copysign(90.0f, sinX);
  } else {
    ex = std::asin(sinX) * kRadToDeg;
  }
  const float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
  const float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

bool Quaternion::Approximately(const Quaternion& a, const Quaternion& b, float epsilon) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // For unit quaternions q and -q are the same rotation, so a dot product near -1 matches as well.
  return std::fabs(std::fabs(dot) - 1.0f) <= epsilon;
}

}  // namespace Host
