#pragma once
// The project's one table of named layers 0..31, and the masks made of them. The
// host's scene objects and the collision queries both number their layers by it, so
// an object on "Player" lands on the bit that a "Player" mask tests.
#include <initializer_list>
#include <string_view>

namespace Physics2D {

class PhysicsLayers {
 public:
  static constexpr int Count = 32;

  // The layer of a name, -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer, empty for an unnamed layer or one outside 0..31.
  static std::string_view LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace Physics2D
