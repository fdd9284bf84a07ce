#pragma once
// The gun duel's tutorial guide.
#include "lockstep/windows/IWorldUI_Guide.h"

namespace Corvane {

class WorldBase;

class ICowboyUI_Guild_Window : public IWorldUI_Guide {
 public:
  static constexpr std::string_view ClassName = "CowboyUI_Guild_Window";
  // The gun-duel tutorial world whose steps the guide calls.
  virtual void SetWorld_Cowboy_Guide(WorldBase* world) = 0;
};

}  // namespace Corvane
