#pragma once
// A sprite drawn in its rectangle; a filled image shows only the fill amount of it.
#include <memory>

#include "platform/host/assets/Sprite.h"
#include "platform/host/ui/Graphic.h"

namespace Host {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };

  std::unique_ptr<Component> Clone() const override { return std::unique_ptr<Component>(new Image(*this)); }
  Image() = default;

  const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
  Type ImageType() const { return m_Type; }
  void SetImageType(Type type) { m_Type = type; }
  // 0..1, clamped.
  float FillAmount() const { return m_Fill; }
  void SetFillAmount(float fill) { m_Fill = fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill); }

 private:
  Image(const Image& other) = default;
  std::shared_ptr<Sprite> m_Sprite;
  Type m_Type = Type::Simple;
  float m_Fill = 1.0f;
};

}  // namespace Host
