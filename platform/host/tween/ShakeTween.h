#pragma once
// Shakes a transform's local position around where it was when the shake started
// and puts it back there at the end. `vibrato` is the number of direction changes
// per second, `randomness` (0..180 degrees) how far each new direction may turn
// away from the opposite of the last one, and with fadeOut the strength falls to 0.
#include <cstdint>
#include <random>

#include "platform/host/tween/Tween.h"
#include "platform/host/math/Vector3.h"

namespace Host {

class Transform;

class ShakeTween final : public Tween {
 public:
  ShakeTween(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut,
             uint32_t seed);

  Vector3 Origin() const { return m_Origin; }

 protected:
  void OnStart() override;
  void Apply(float eased, float loopTime) override;
  void OnEnd() override;

 private:
  Vector3 PointAt(int index) const;

  Transform& m_Transform;
  Vector3 m_Strength;
  int m_Shakes;
  float m_Randomness;
  bool m_FadeOut;
  std::mt19937 m_Random;
  Vector3 m_Origin;
  std::vector<Vector3> m_Points;  // offsets at each direction change, made at start
};

}  // namespace Host
