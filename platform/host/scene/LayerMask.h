#pragma once
// Names of the 32 layers of scene objects: the collision library's project table
// (Physics2D::PhysicsLayers), so that a scene object's layer is the bit its colliders
// carry in the queries. The host's own are 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the games' are 8 "Obstacles",
// 9 "Ground" and 10 "Player".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Host {

class LayerMask {
 public:
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or one outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers (unknown names add nothing).
  static int32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Host
