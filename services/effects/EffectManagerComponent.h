#pragma once
#include "framework/Singleton.h"
#include "services/effects/EffectManager.h"

namespace Corvane {

class EffectManagerComponent : public Singleton<EffectManagerComponent> {
 public:
  Corvane::EffectManager* EffectManager();
  // One vibration of the handheld device.
  void Vibrate();

 protected:
  // Throws "m_em NULL " when the registry gives no module.
  void Awake() override;

 private:
  Corvane::EffectManager* m_em = nullptr;
};

}  // namespace Corvane
