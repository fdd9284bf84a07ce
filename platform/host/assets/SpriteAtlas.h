/*
 * Finds a packed sprite by name with a linear search and copies the set sprite by sprite.
 */
#pragma once
// A set of sprites packed on shared pages (type "SpriteAtlas").
#include <memory>
#include <string_view>
#include <vector>

#include "platform/host/assets/Asset.h"
#include "platform/host/assets/Sprite.h"

namespace Host {

class SpriteAtlas final : public Asset {
 public:
  std::vector<std::shared_ptr<Sprite>> sprites;

  std::shared_ptr<Sprite> GetSprite(std::string_view name) const {
    // With duplicate names the earliest entry wins.
    for (const auto& s : sprites)
      if (s->Name() == name) return s;
    return nullptr;
  }
  std::shared_ptr<Asset> Clone() const override {
    auto copy = std::make_shared<SpriteAtlas>();
    copy->SetName(Name());
    // Calls Clone on each sprite instead of sharing the pointers, and keeps their order.
    for (const auto& s : sprites) copy->sprites.push_back(std::static_pointer_cast<Sprite>(s->Clone()));
    return copy;
  }
};

}  // namespace Host
