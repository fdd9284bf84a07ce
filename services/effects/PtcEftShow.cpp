/*
 * Runs a particle effect by polling: PlayEft switches the object on and restarts the particles,
 * and Update ends the play once the particle tree is dead.
 */
#include "services/effects/PtcEftShow.h"

#include "platform/host/scene/Transform.h"
#include "services/effects/ParticleLife.h"

namespace Corvane {

void PtcEftShow::Awake() {
  m_ParticleSystem = GetGameObject().GetComponent<Host::ParticleSystem>();
  EftShow::Awake();
}

Host::ParticleSystem* PtcEftShow::ParticleSystem() {
  if (!Host::IsAlive(m_ParticleSystem)) m_ParticleSystem = GetGameObject().GetComponent<Host::ParticleSystem>();
  return m_ParticleSystem;
}

void PtcEftShow::PlayEft(Host::Vector3 position) {
  PlayEft();
  // The position is set after Evt_Start, so its listeners still see the old one.
  GetTransform().SetPosition(position);
}

void PtcEftShow::PlayEft() {
  SetActive(true);
  if (Host::ParticleSystem* ps = ParticleSystem()) {
    ps->Stop();
    ps->Play();
  }
  Evt_Start.Invoke(this);
}

void PtcEftShow::PlayEftFinish() {
  SetActive(false);
  Evt_Finish.Invoke(this);
}

void PtcEftShow::Update() {
  // A tree without any particle system counts as dead, so such a show finishes on its first
  // update.
  if (!ParticleTreeAlive(GetTransform())) PlayEftFinish();
}

Host::Routine PtcEftShow::PlayEft_Delay(float seconds) {
  co_await Host::WaitForSeconds{seconds};
  PlayEft();
}

}  // namespace Corvane
