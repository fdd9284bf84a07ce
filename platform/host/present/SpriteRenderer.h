#pragma once
// Draws one sprite: which one, its tint and its flips.
#include <memory>

#include "platform/host/math/Color.h"
#include "platform/host/math/Vector2.h"
#include "platform/host/present/Renderer.h"
#include "platform/host/assets/Sprite.h"

namespace Host {

class SpriteRenderer final : public Renderer {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

  std::shared_ptr<Sprite> GetSprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
  Color GetColor() const { return m_Color; }
  void SetColor(Color c) { m_Color = c; }
  bool FlipX() const { return m_FlipX; }
  void SetFlipX(bool flip) { m_FlipX = flip; }
  bool FlipY() const { return m_FlipY; }
  void SetFlipY(bool flip) { m_FlipY = flip; }
  // The drawn size in world units; zero draws the sprite at its own size.
  Vector2 Size() const { return m_Size; }
  void SetSize(Vector2 size) { m_Size = size; }

 private:
  std::shared_ptr<Sprite> m_Sprite;
  Color m_Color = Color::White();
  bool m_FlipX = false;
  bool m_FlipY = false;
  Vector2 m_Size;
};

}  // namespace Host
