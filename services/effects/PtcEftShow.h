#pragma once
// A pooled particle effect: plays its particle system from the start at a world
// position and finishes by itself once no particle of it (children included) is
// alive: it switches off, then raises Evt_Finish.
#include "framework/CorvaneException.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/engine/Routine.h"
#include "services/effects/EftEvent.h"
#include "services/effects/EftShow.h"

namespace Corvane {

class PtcEftShow : public EftShow {
 public:
  // No settings: the copy is not playing, has no listeners (a pool's return
  // handler belongs to the pool of the original) and finds its own particle system.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<PtcEftShow>();
    copy->SetEnabled(Enabled());
    return copy;
  }

  EftEvent<PtcEftShow*> Evt_Start;
  EftEvent<PtcEftShow*> Evt_Finish;

  Host::ParticleSystem* ParticleSystem();

  // PlayEft (), then the world position.
  void PlayEft(Host::Vector3 position) override;
  // On, the particle system stopped and played from the start, Evt_Start.
  void PlayEft() override;
  void PlayEftFinish() override;
  // Plays after the seconds of game time.
  virtual Host::Routine PlayEft_Delay(float seconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Host::ParticleSystem* m_ParticleSystem = nullptr;
};

}  // namespace Corvane
