#pragma once
// Sprite metadata (type "Sprite"): where it lies on its texture and how big it is
// in the world. Headless there are no pixels.
#include <string>

#include "platform/host/assets/Asset.h"
#include "platform/host/math/Vector2.h"

namespace Host {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  bool operator==(const Rect&) const = default;
};

class Sprite final : public AssetOf<Sprite> {
 public:
  std::string texture;         // texture or atlas page name
  Rect rect;                   // pixels on the texture
  Vector2 pivot{0.5f, 0.5f};   // 0..1 of the rect
  float pixelsPerUnit = 100.0f;

  // Size in world units.
  Vector2 WorldSize() const {
    return pixelsPerUnit > 0.0f ? Vector2{rect.width / pixelsPerUnit, rect.height / pixelsPerUnit} : Vector2{};
  }
};

}  // namespace Host
