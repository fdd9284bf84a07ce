#pragma once
// A tween: a change over time of something a scene object shows. The manager owns
// tweens and ticks them once per rendered frame; code holds a TweenHandle.
//
// Timeline of one tween: an optional delay, then `duration` seconds per loop
// (loops -1 for endless; Restart starts each loop over, Yoyo runs every second loop
// backwards), then completion: the end value is applied, OnComplete fires, and the
// tween is killed. A tween with a target is killed without a further step when the
// target is destroyed.
#include <cstdint>
#include <functional>

#include "platform/host/tween/Ease.h"
#include "platform/host/scene/Handle.h"

namespace Host {

enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  uint64_t Id() const { return m_Id; }
  float Duration() const { return m_Duration; }  // one loop
  float Elapsed() const { return m_Elapsed; }     // since start, after the delay
  bool IsPlaying() const { return !m_Paused && !m_Complete; }
  bool IsComplete() const { return m_Complete; }
  const Handle<Object>& Target() const { return m_Target; }

  // Setup (chainable).
  Tween& SetEase(Ease ease) { m_Ease = ease; return *this; }
  Tween& SetDelay(float seconds) { m_Delay = seconds > 0.0f ? seconds : 0.0f; return *this; }
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) { m_Loops = loops == 0 ? 1 : loops; m_LoopType = type; return *this; }
  Tween& SetTarget(const Object* target) { m_Target = Handle<Object>(const_cast<Object*>(target)); m_HasTarget = target != nullptr; return *this; }
  Tween& SetUnscaled(bool unscaled) { m_Unscaled = unscaled; return *this; }
  Tween& OnComplete(std::function<void()> callback) { m_OnComplete = std::move(callback); return *this; }
  Tween& OnUpdate(std::function<void()> callback) { m_OnUpdate = std::move(callback); return *this; }

  // Advances by dt seconds; false once it is finished (complete or its target gone).
  bool Tick(float scaledDt, float unscaledDt);
  void Pause() { m_Paused = true; }
  void Play() { m_Paused = false; }
  // Back to the start values and playing again.
  void Restart();
  // Jumps to the end; OnComplete fires.
  void Complete();
  bool TargetGone() const { return m_HasTarget && !m_Target; }
  bool Unscaled() const { return m_Unscaled; }

 protected:
  explicit Tween(float duration) : m_Duration(duration > 0.0f ? duration : 0.0f) {}
  void SetDuration(float duration) { m_Duration = duration > 0.0f ? duration : 0.0f; }
  // Called before the first change: capture start values.
  virtual void OnStart() {}
  // Puts the thing at eased progress e (0..1; OutBack overshoots) of loop time t.
  virtual void Apply(float eased, float loopTime) = 0;
  // After the last change.
  virtual void OnEnd() {}
  float Ease(float t) const { return Host::Evaluate(m_Ease, t); }
  bool IsLinear() const { return m_Ease == Host::Ease::Linear; }

 private:
  friend class TweenManager;
  friend class Sequence;
  void Evaluate(float elapsed);
  // For sequences: puts the tween at `elapsed` of its own timeline (delay ignored).
  void SeekTo(float elapsed);
  float TotalDuration() const { return m_Loops < 0 ? m_Duration : m_Duration * static_cast<float>(m_Loops); }

  uint64_t m_Id = 0;
  float m_Duration;
  float m_Delay = 0.0f;
  float m_DelayLeft = -1.0f;  // < 0 until the first tick
  float m_Elapsed = 0.0f;
  Host::Ease m_Ease = kDefaultEase;
  int m_Loops = 1;
  LoopType m_LoopType = LoopType::Restart;
  Handle<Object> m_Target;
  bool m_HasTarget = false;
  bool m_Unscaled = false;
  bool m_Paused = false;
  bool m_Started = false;
  bool m_Complete = false;
  std::function<void()> m_OnComplete;
  std::function<void()> m_OnUpdate;
};

}  // namespace Host
