#pragma once
// The head-up displays' on-screen left and right keys: a press sends a key-down
// command and a release a key-up command for the world's main player, with the
// same button numbers the keyboard's A and S keys give, through the world's
// command senders. The command acts only when it comes back in a frame.
#include <functional>

#include "platform/host/scene/GameObject.h"

namespace Corvane {

class WorldBase;

struct UIKeyButtons {
  static constexpr float Key_Left = 97.0f;
  static constexpr float Key_Right = 98.0f;
  using WorldSource = std::function<WorldBase*()>;

  // Pointer down and up on the button send the key for the world the source
  // gives at that moment.
  static void Wire(Host::GameObject& button, float key, WorldSource world);
  // Nothing for no world or a world without a main player (a replay, a match of
  // computer players only).
  static void SendKey(WorldBase* world, int commandType, float key);
};

}  // namespace Corvane
