#pragma once
// Fits a root canvas to the screen: the canvas measures the reference resolution,
// scaled by the factor that matches the screen's width, height or a blend.
#include "platform/host/math/Vector2.h"
#include "platform/host/scene/Component.h"

namespace Host {

class CanvasScaler final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new CanvasScaler(*this)); }
  CanvasScaler() = default;

  Vector2 ReferenceResolution() const { return m_Reference; }
  void SetReferenceResolution(Vector2 size) { m_Reference = size; }
  // 0 matches the width, 1 the height.
  float MatchWidthOrHeight() const { return m_Match; }
  void SetMatchWidthOrHeight(float match) { m_Match = match; }
  // Screen pixels per canvas unit for the current display.
  float ScaleFactor() const;

 private:
  CanvasScaler(const CanvasScaler& other) = default;
  Vector2 m_Reference{1280.0f, 720.0f};
  float m_Match = 0.0f;
};

}  // namespace Host
