#pragma once
// A tween of one value read and written through two functions: from the value it
// has when the tween starts to a given end value.
#include <functional>
#include <utility>

#include "platform/host/math/Color.h"
#include "platform/host/tween/Tween.h"
#include "platform/host/math/Vector3.h"

namespace Host {

inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : Tween(duration), m_Get(std::move(getter)), m_Set(std::move(setter)), m_End(end) {}

  T StartValue() const { return m_Start; }
  T EndValue() const { return m_End; }

 protected:
  void OnStart() override { m_Start = m_Get(); }
  void Apply(float eased, float) override { m_Set(LerpValue(m_Start, m_End, eased)); }

 private:
  std::function<T()> m_Get;
  std::function<void(T)> m_Set;
  T m_Start{};
  T m_End;
};

}  // namespace Host
