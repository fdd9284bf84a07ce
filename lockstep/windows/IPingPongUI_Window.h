#pragma once
// The paddle ball's head-up display: the two players' heads.
#include "lockstep/LockstepRecords.h"
#include "lockstep/windows/IWorldWindow.h"

namespace Corvane {

class IPingPongUI_Window : public IWorldWindow {
 public:
  static constexpr std::string_view ClassName = "PingPongUI_Window";

  // The left head for camp 0, the right one otherwise.
  virtual void SetGpd(const GamePlayerData& data) = 0;
};

}  // namespace Corvane
