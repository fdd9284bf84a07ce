#pragma once
// The frog race's head-up display: a head and a row of life icons per UI slot.
#include "lockstep/LockstepRecords.h"
#include "lockstep/windows/IWorldWindow.h"

namespace Corvane {

class IRiverCrossingUI_Window : public IWorldWindow {
 public:
  static constexpr std::string_view ClassName = "RiverCrossingUI_Window";

  // slot: 0 or 1.
  virtual void SetData(int slot, const GamePlayerData& data) = 0;
  // Darkens the last lit life icon of the slot; nothing once all are dark.
  virtual void ReduceLife(int slot) = 0;
};

}  // namespace Corvane
