#pragma once
// A tutorial guide as its tutorial world calls it: the world opens the guide, tells
// it the world and starts it; from then on the guide drives the world's steps.
#include "lockstep/windows/IWorldWindow.h"

namespace Corvane {

class IWorldUI_Guide : public IWorldWindow {
 public:
  virtual void StartGuild() = 0;
};

}  // namespace Corvane
