#pragma once
// The window layers. The value is also the window canvas's sort order; any number
// may be given, and selects the layer of the range it falls in (305 draws the
// network alert's text above the other top-bar windows).
#include <cstdint>

namespace Corvane {

enum UIType : int32_t {
  GameUI = 0,
  Fixed = 100,
  Normal = 200,
  TopBar = 300,
  PopUp = 400,
};

}  // namespace Corvane
