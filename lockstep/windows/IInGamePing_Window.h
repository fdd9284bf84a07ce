#pragma once
// The in-match ping display. Worlds only open it after loading and close it when
// they shut; it follows the frame-server link's delay by itself.
#include "lockstep/windows/IWorldWindow.h"

namespace Corvane {

class IInGamePing_Window : public IWorldWindow {
 public:
  static constexpr std::string_view ClassName = "InGamePing_Window";
};

}  // namespace Corvane
