#pragma once
// An effect that destroys its own scene object when it finishes (one-off copies
// cloned from a template).
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/math/Vector3.h"

namespace Corvane {

class Auto_Del : public Host::Component {
 public:
  // No settings; the copy destroys its own object.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<Auto_Del>();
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
  virtual void PlayEftFinish() { Host::SceneGraph::Current().Destroy(Go()); }

 private:
  Host::GameObject* m_Go = nullptr;
};

}  // namespace Corvane
