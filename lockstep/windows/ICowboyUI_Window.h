#pragma once
// The gun duel's head-up display as the world, its rules, its guns and its views
// call it.
#include "lockstep/LockstepRecords.h"
#include "lockstep/windows/IWorldWindow.h"

namespace Corvane {

// One player's panel: head and health bar.
class ICowboyPlayerUI {
 public:
  virtual ~ICowboyPlayerUI() = default;
  virtual void SetGyd(const GamePlayerData& data) = 0;
  // The bar jumps to health / 100; the trailing bar follows over the seconds.
  virtual void SetLerpXieTiao(int health, float seconds) = 0;
  // Both bars at health / 100 at once.
  virtual void SetXieTiao(int health) = 0;
};

class ICowboyUI_Window : public IWorldWindow {
 public:
  static constexpr std::string_view ClassName = "CowboyUI_Window";

  // The remaining seconds, shown as mm:ss.
  virtual void SetTime(float seconds) = 0;
  // One bullet icon off (a shot) or on (a reloaded bullet).
  virtual void HideBullet() = 0;
  virtual void ShowBullet() = 0;
  // The reload-complete alert on the right button.
  virtual void Alert_Click() = 0;
  // The panel of a player's UI slot; none outside 0..1.
  virtual ICowboyPlayerUI* GetPyUI(int index) = 0;
};

}  // namespace Corvane
