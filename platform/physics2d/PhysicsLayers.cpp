#include "platform/physics2d/PhysicsLayers.h"

#include <array>

namespace Physics2D {

namespace {

// The engine's built-in names (0, 1, 2, 4, 5) and the games' layers. Fixed at build
// time: every client of a match numbers its layers the same way.
constexpr std::array<std::string_view, PhysicsLayers::Count> kNames = [] {
  std::array<std::string_view, PhysicsLayers::Count> n{};
  n[0] = "Default";
  n[1] = "TransparentFX";
  n[2] = "Ignore Raycast";
  n[4] = "Water";
  n[5] = "UI";
  n[8] = "Obstacles";
  n[9] = "Ground";
  n[10] = "Player";
  return n;
}();

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < Count; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string_view PhysicsLayers::LayerToName(int layer) {
  return layer < 0 || layer >= Count ? std::string_view() : kNames[static_cast<std::size_t>(layer)];
}

int PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view n : names) {
    const int layer = NameToLayer(n);
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

}  // namespace Physics2D
