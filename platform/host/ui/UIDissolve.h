#pragma once
// A dissolve on a UI graphic: the effect factor runs from 0 (fully shown) to 1
// (dissolved away).
#include "platform/host/scene/Component.h"

namespace Host {

class UIDissolve final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new UIDissolve(*this)); }
  UIDissolve() = default;

  float EffectFactor() const { return m_Factor; }
  void SetEffectFactor(float f) { m_Factor = f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f); }

 private:
  UIDissolve(const UIDissolve& other) = default;
  float m_Factor = 0.0f;
};

}  // namespace Host
