#pragma once
// Base of the effect shows: a component that plays an effect on its scene object,
// switching the object on and off. A show starts switched off.
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/math/Vector3.h"

namespace Corvane {

class EftShow : public Host::Component {
 public:
  // No settings; the copy finds its own object and starts switched off.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<EftShow>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  Host::GameObject& Go() {
    if (!m_Go) m_Go = &GetGameObject();
    return *m_Go;
  }
  virtual void SetActive(bool active) { Go().SetActive(active); }
  virtual void PlayEft(Host::Vector3 /*position*/) {}
  virtual void PlayEft() {}
  virtual void PlayEftFinish() {}

 protected:
  void Awake() override { SetActive(false); }

 private:
  Host::GameObject* m_Go = nullptr;  // a component lives no longer than its object
};

}  // namespace Corvane
