#pragma once
// Base of sprite effects that drive their sprite's own material (a per-renderer
// copy, so a change affects this sprite only).
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/present/Material.h"
#include "platform/host/present/SpriteRenderer.h"

namespace Corvane {

class SpriteEffectBase : public Host::Component {
 public:
  // No settings; the copy finds its own sprite and that sprite's material.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<SpriteEffectBase>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  Host::GameObject& Go() {
    if (!m_Go) m_Go = &GetGameObject();
    return *m_Go;
  }
  Host::SpriteRenderer* SpriteRenderer() {
    if (!Host::IsAlive(m_SpriteRenderer)) m_SpriteRenderer = GetGameObject().GetComponent<Host::SpriteRenderer>();
    return m_SpriteRenderer;
  }
  virtual Host::Material* Mat() {
    if (!m_Mat) {
      if (Host::SpriteRenderer* renderer = SpriteRenderer()) m_Mat = &renderer->GetMaterial();
    }
    return m_Mat;
  }
  virtual void SetActive(bool active) { Go().SetActive(active); }

 private:
  Host::GameObject* m_Go = nullptr;
  Host::SpriteRenderer* m_SpriteRenderer = nullptr;
  Host::Material* m_Mat = nullptr;  // owned by the renderer, which lives as long as this
};

}  // namespace Corvane
