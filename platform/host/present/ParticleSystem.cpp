/*
 * Tracks a particle effect as two phases: emission, counted up in m_Time, then the life of the
 * last particles, counted down in m_Remaining. Update passes the scaled frame time to Simulate,
 * which moves one or the other on.
 */
#include "platform/host/present/ParticleSystem.h"

#include <algorithm>

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

std::unique_ptr<Component> ParticleSystem::Clone() const {
  auto copy = std::make_unique<ParticleSystem>();
  copy->SetEnabled(Enabled());
  copy->m_Duration = m_Duration;
  copy->m_Loop = m_Loop;
  copy->m_StartLifetime = m_StartLifetime;
  copy->m_StartSizeMin = m_StartSizeMin;
  copy->m_StartSizeMax = m_StartSizeMax;
  copy->m_PlayOnAwake = m_PlayOnAwake;
  copy->m_Speed = m_Speed;
  return copy;
}

void ParticleSystem::SetStartSize(float min, float max) {
  if (min > max) std::swap(min, max);
  m_StartSizeMin = min;
  m_StartSizeMax = max;
}

void ParticleSystem::Play() {
  m_Paused = false;
  m_Playing = true;
  m_Time = 0.0f;
  m_Remaining = 0.0f;
  ++m_PlayCount;
}

void ParticleSystem::Stop() {
  m_Paused = false;
  // A second Stop must not restart the countdown: with 0.6 seconds left, it stays 0.6.
  if (!m_Playing) return;
  m_Playing = false;
  m_Remaining = m_StartLifetime;
}

void ParticleSystem::Clear() {
  m_Paused = false;
  m_Playing = false;
  m_Remaining = 0.0f;
}

void ParticleSystem::Simulate(float dt) {
  if (m_Paused) return;
  dt *= m_Speed;
  if (m_Playing) {
    m_Time += dt;
    if (!m_Loop && m_Time >= m_Duration) {
      // The emission ended at m_Duration; its last particles live on from there.
      const float over = m_Time - m_Duration;
      m_Time = m_Duration;
      m_Playing = false;
      // With duration 5 and lifetime 1, a step from 4.9 to 5.2 leaves 1 - 0.2 = 0.8.
      m_Remaining = std::max(0.0f, m_StartLifetime - over);
    } else if (m_Loop && m_Duration > 0.0f && m_Time >= m_Duration) {
      while (m_Time >= m_Duration) m_Time -= m_Duration;
    }
    // A call that begins while emitting skips the countdown below; if emission ended in it, the
    // overshoot has already been taken off.
    return;
  }
  // A little slack so that frame times summed in float end the lifetime on time.
  if (m_Remaining > 0.0f) m_Remaining = m_Remaining - dt > 1e-5f ? m_Remaining - dt : 0.0f;
}

void ParticleSystem::Update() { Simulate(GetGameObject().Graph().GetEngine().GetTime().DeltaTime()); }

}  // namespace Host
