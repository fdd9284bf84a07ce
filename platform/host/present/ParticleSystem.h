#pragma once
// A particle system as its callers see it: it plays for its duration (or loops),
// and stays alive until its last particles have lived their lifetime. Time is the
// rendered (scaled) frame time.
#include "platform/host/scene/Component.h"

namespace Host {

class ParticleSystem final : public Component {
 public:
  // The copy has the same settings and has not played yet.
  std::unique_ptr<Component> Clone() const override;

  float Duration() const { return m_Duration; }
  void SetDuration(float seconds) { m_Duration = seconds > 0.0f ? seconds : 0.0f; }
  bool Loop() const { return m_Loop; }
  void SetLoop(bool loop) { m_Loop = loop; }
  float StartLifetime() const { return m_StartLifetime; }
  void SetStartLifetime(float seconds) { m_StartLifetime = seconds > 0.0f ? seconds : 0.0f; }
  // Particles start with a size drawn from this range (min <= max; a reversed
  // range is swapped).
  float StartSizeMin() const { return m_StartSizeMin; }
  float StartSizeMax() const { return m_StartSizeMax; }
  void SetStartSize(float min, float max);
  bool PlayOnAwake() const { return m_PlayOnAwake; }
  void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
  float SimulationSpeed() const { return m_Speed; }
  void SetSimulationSpeed(float speed) { m_Speed = speed > 0.0f ? speed : 0.0f; }

  // From the start again.
  void Play();
  // No new particles; the living ones finish.
  void Stop();
  // Stop and remove every particle at once.
  void Clear();
  // Holds emission and particles where they are until Play, Stop or Clear.
  void Pause() { m_Paused = true; }
  bool IsPaused() const { return m_Paused; }
  bool IsPlaying() const { return m_Playing; }
  // Playing, or particles still alive.
  bool IsAlive() const { return m_Playing || m_Remaining > 0.0f; }
  float Time() const { return m_Time; }
  int PlayCount() const { return m_PlayCount; }

  // Advances by dt seconds (the frame driver does it through Update).
  void Simulate(float dt);

 protected:
  void Awake() override {
    if (m_PlayOnAwake) Play();
  }
  void Update() override;

 private:
  float m_Duration = 5.0f;
  bool m_Loop = false;
  float m_StartLifetime = 1.0f;
  float m_StartSizeMin = 1.0f;
  float m_StartSizeMax = 1.0f;
  bool m_PlayOnAwake = true;
  float m_Speed = 1.0f;
  bool m_Playing = false;
  bool m_Paused = false;
  float m_Time = 0.0f;
  float m_Remaining = 0.0f;  // lifetime left of the last particles after stopping
  int m_PlayCount = 0;
};

}  // namespace Host
