#pragma once
// The cat brawl's head-up display as the world, its rules and the cats' views call
// it.
#include "lockstep/LockstepRecords.h"
#include "lockstep/windows/IWorldWindow.h"

namespace Corvane {

class WorldBase;

// One player's panel: head and kill bar.
class IPellocPlayerUI {
 public:
  virtual ~IPellocPlayerUI() = default;
  virtual void SetGyd(const GamePlayerData& data) = 0;
  // The kill bar moves to count / 10 over the seconds.
  virtual void SetLerpKills(int count, float seconds) = 0;
  virtual void SetKills(int count) = 0;
};

class IPellocUI_Window : public IWorldWindow {
 public:
  static constexpr std::string_view ClassName = "PellocUI_Window";

  // The world whose main player the key buttons speak for.
  virtual void SetWorld_Pelloc(WorldBase* world) = 0;
  virtual void SetTime(float seconds) = 0;
  // The attack-energy fill, energy / 100.
  virtual void SetEnergy(int energy) = 0;
  // The full-energy alert on the right button.
  virtual void Alert_Ack() = 0;
  // The panel of a player's UI slot; none outside 0..1.
  virtual IPellocPlayerUI* GetPyUI(int index) = 0;
};

}  // namespace Corvane
