#pragma once
// Names of the 32 layers. The host's own are 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI"; 8 "Obstacles" and 9 "Player" are the
// games' and set from the start; the program may name the others.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Host {

class LayerMask {
 public:
  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  // False for a layer outside 0..31 or one of the host's own.
  static bool SetLayerName(int layer, std::string name);
  // The mask of the named layers (unknown names add nothing).
  static int32_t GetMask(std::initializer_list<std::string_view> names);

 private:
  static std::array<std::string, 32>& Names();
};

}  // namespace Host
