#pragma once
// Named collision layers 0..31 and the masks made of them.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Physics2D {

class PhysicsLayers {
 public:
  static constexpr int Count = 32;

  // The project's layer table: the engine's built-in names plus the games' layers.
  static PhysicsLayers ProjectDefaults();

  // Names a layer; throws std::out_of_range for an index outside 0..31.
  void Define(int layer, std::string name);
  // The layer of a name, -1 when no layer has it.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  // The mask of the named layers; unknown names add nothing.
  int GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, Count> m_names;
};

}  // namespace Physics2D
