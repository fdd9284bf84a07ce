#pragma once
// Alpha and input switches for an object and everything under it; groups multiply
// down the hierarchy.
#include "platform/host/scene/Component.h"

namespace Host {

class CanvasGroup final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new CanvasGroup(*this)); }
  CanvasGroup() = default;

  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool on) { m_Interactable = on; }
  bool BlocksRaycasts() const { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }

 private:
  CanvasGroup(const CanvasGroup& other) = default;
  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
};

// The product of every group's alpha from the object up (1 without groups).
float GroupAlpha(const GameObject& object);
// False when a group on the object or above it turns raycasts or interaction off.
bool GroupsBlockRaycasts(const GameObject& object);
bool GroupsInteractable(const GameObject& object);

}  // namespace Host
