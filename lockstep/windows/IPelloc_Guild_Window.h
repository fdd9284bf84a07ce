#pragma once
// The cat brawl's tutorial guide.
#include "lockstep/windows/IWorldUI_Guide.h"

namespace Corvane {

class WorldBase;

class IPelloc_Guild_Window : public IWorldUI_Guide {
 public:
  static constexpr std::string_view ClassName = "Pelloc_Guild_Window";
  // The cat-brawl tutorial world whose steps the guide calls.
  virtual void SetWorld_Pelloc(WorldBase* world) = 0;
};

}  // namespace Corvane
