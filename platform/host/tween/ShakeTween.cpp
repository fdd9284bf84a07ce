/*
 * Moves a transform through a list of random offsets around its starting local position. OnStart
 * records the origin and builds the offsets, Apply interpolates between neighbouring ones, and
 * OnEnd restores the origin exactly.
 */
#include "platform/host/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/host/scene/Transform.h"

namespace Host {

// The shake count is vibrato times seconds, rounded and at least 1: 10 per second for 0.5 s makes
// 5.
ShakeTween::ShakeTween(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                       bool fadeOut, uint32_t seed)
    : Tween(duration),
      m_Transform(transform),
      m_Strength(strength),
      m_Shakes(std::max(1, static_cast<int>(std::lround(static_cast<float>(std::max(vibrato, 1)) * std::max(duration, 0.0f))))),
      m_Randomness(std::clamp(randomness, 0.0f, 180.0f)),
      m_FadeOut(fadeOut),
      m_Random(seed) {
  SetEase(Ease::Linear);
}

void ShakeTween::OnStart() {
  m_Origin = m_Transform.LocalPosition();
  // The points are made once, so a restart replays the same shake.
  m_Points.assign(static_cast<size_t>(m_Shakes) + 1, Vector3{});
  std::uniform_real_distribution<float> turn(-m_Randomness, m_Randomness);
  float angle = std::uniform_real_distribution<float>(0.0f, 360.0f)(m_Random);
  for (int i = 0; i < m_Shakes; ++i) {
    // With 5 shakes the fade factors are 1, 0.8, 0.6, 0.4 and 0.2.
    const float fade = m_FadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(m_Shakes) : 1.0f;
    const float rad = angle * std::numbers::pi_v<float> / 180.0f;
    m_Points[static_cast<size_t>(i)] = {std::cos(rad) * m_Strength.x * fade, std::sin(rad) * m_Strength.y * fade,
                                        std::sin(rad * 0.5f) * m_Strength.z * fade};
    angle += 180.0f + turn(m_Random);
  }
  m_Points.back() = {};  // ends where it started
}

Vector3 ShakeTween::PointAt(int index) const {
  // Index 0 is the origin, and index i reads m_Points[i - 1].
  return index <= 0 ? Vector3{} : m_Points[static_cast<size_t>(std::min(index - 1, m_Shakes))];
}

void ShakeTween::Apply(float eased, float) {
  const float pos = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(m_Shakes + 1);
  // 5 shakes make 6 segments. At eased 1, pos is 6; the cap keeps segment 5 with f = 1, which
  // lands on the final zero offset.
  const int seg = std::min(static_cast<int>(pos), m_Shakes);
  const float f = pos - static_cast<float>(seg);
  const Vector3 offset = Vector3::Lerp(PointAt(seg), PointAt(seg + 1), f);
  m_Transform.SetLocalPosition(m_Origin + offset);
}

void ShakeTween::OnEnd() { m_Transform.SetLocalPosition(m_Origin); }

}  // namespace Host
