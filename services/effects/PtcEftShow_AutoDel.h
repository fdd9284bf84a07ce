#pragma once
// A self-destroying particle effect: plays with its particles cleared, placed
// relative to its parent, and destroys its object once no particle is alive.
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/scene/Transform.h"
#include "services/effects/Auto_Del.h"
#include "services/effects/ParticleLife.h"

namespace Corvane {

class PtcEftShow_AutoDel : public Auto_Del {
 public:
  // No settings; the copy finds its own particle system.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<PtcEftShow_AutoDel>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  Host::ParticleSystem* ParticleSystem() {
    if (!Host::IsAlive(m_ParticleSystem)) m_ParticleSystem = GetGameObject().GetComponent<Host::ParticleSystem>();
    return m_ParticleSystem;
  }
  void PlayEft() override {
    SetActive(true);
    if (Host::ParticleSystem* ps = ParticleSystem()) {
      ps->Clear();
      ps->Play();
    }
  }
  void PlayEft(Host::Vector3 position) override {
    PlayEft();
    GetTransform().SetLocalPosition(position);
  }

 protected:
  void Update() override {
    if (!ParticleTreeAlive(GetTransform())) PlayEftFinish();
  }

 private:
  Host::ParticleSystem* m_ParticleSystem = nullptr;
};

}  // namespace Corvane
