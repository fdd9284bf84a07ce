#pragma once
// Owns every running tween and ticks them once per rendered frame. The Make*
// functions build a tween without starting it (for sequences); the others start
// it at once. A returned reference is for chaining setup calls; across frames
// hold the id and look it up with Find.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/host/math/Color.h"
#include "platform/host/tween/Sequence.h"
#include "platform/host/tween/Tween.h"
#include "platform/host/tween/ValueTween.h"
#include "platform/host/math/Vector3.h"

namespace Host {

class Transform;

class TweenManager {
 public:
  TweenManager();
  ~TweenManager();

  static std::unique_ptr<Tween> MakeMove(Transform& t, Vector3 end, float duration);
  static std::unique_ptr<Tween> MakeLocalMove(Transform& t, Vector3 end, float duration);
  static std::unique_ptr<Tween> MakeScale(Transform& t, Vector3 end, float duration);
  static std::unique_ptr<Tween> MakeShake(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                                          float randomness = 90.0f, bool fadeOut = true, uint32_t seed = 1);
  static std::unique_ptr<Tween> MakeFade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                                         float duration, const Object* target);
  template <class T>
  static std::unique_ptr<Tween> MakeTo(std::function<T()> get, std::function<void(T)> set, T end, float duration,
                                       const Object* target = nullptr) {
    auto tween = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    tween->SetTarget(target);
    return tween;
  }

  Tween& Move(Transform& t, Vector3 end, float duration) { return Add(MakeMove(t, end, duration)); }
  Tween& LocalMove(Transform& t, Vector3 end, float duration) { return Add(MakeLocalMove(t, end, duration)); }
  Tween& Scale(Transform& t, Vector3 end, float duration) { return Add(MakeScale(t, end, duration)); }
  Tween& Shake(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
               bool fadeOut = true) {
    return Add(MakeShake(t, duration, strength, vibrato, randomness, fadeOut, NextSeed()));
  }
  Tween& Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration,
              const Object* target) {
    return Add(MakeFade(std::move(get), std::move(set), alpha, duration, target));
  }
  template <class T>
  Tween& To(std::function<T()> get, std::function<void(T)> set, T end, float duration, const Object* target = nullptr) {
    return Add(MakeTo<T>(std::move(get), std::move(set), end, duration, target));
  }
  Sequence& CreateSequence();
  Tween& Add(std::unique_ptr<Tween> tween);

  // One rendered frame.
  void Update(float scaledDt, float unscaledDt);

  Tween* Find(uint64_t id) const;
  // By target (the scene object or component given as target); counts affected.
  int Kill(const Object& target, bool complete = false);
  int Pause(const Object& target);
  int Play(const Object& target);
  int Restart(const Object& target);
  bool Kill(uint64_t id, bool complete = false);
  void KillAll();
  size_t Count() const;

 private:
  uint32_t NextSeed() { return m_Seed = m_Seed * 1664525u + 1013904223u; }
  template <class F>
  int ForTarget(const Object& target, F&& f);

  std::vector<std::unique_ptr<Tween>> m_Tweens;
  uint64_t m_NextId = 1;
  uint32_t m_Seed = 12345;  // presentation only; never feeds a match
  bool m_Updating = false;
};

}  // namespace Host
