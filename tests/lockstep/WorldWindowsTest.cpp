/*
 * Follows window calls from a world, or a node inside it, through the typed window interfaces to a
 * recording window manager. The first test drives a whole match through AlonePlayer, the second
 * calls each interface directly, and the third covers a world that has no manager.
 * RecordingWindows writes calls to a log in order, with the layer number for an opened window: 200
 * for Normal, 300 for TopBar and 400 for PopUp.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lockstep/AlonePlayer.h"
#include "lockstep/WorldOf.h"
#include "tests/lockstep/support/WindowDoubles.h"

namespace Corvane {
namespace {

using Testing::RecordingWindows;
using Testing::WindowLog;

// Serves as both the registration key and the game type in the start data; the two must agree for
// the player to build a HudWorld.
constexpr int kHudWorld = 971;

// A node that calls the head-up display each turn, as a gun does: it finds the
// window through the world of its tree.
class Gun : public CNodeBehaviour {
 public:
  void Update(float) override {
    // The window is looked up again on each turn instead of being kept, so after DestroyUI the
    // node gets null and returns rather than calling a window that has gone.
    auto* hud = WorldOf(*this)->Windows().GetUI<ICowboyUI_Window>();
    if (hud == nullptr) return;
    hud->HideBullet();
    if (ICowboyPlayerUI* panel = hud->GetPyUI(0)) panel->SetLerpXieTiao(40, 1);
    // Slot 2 yields null, so SetXieTiao must not appear in the log; a caller has to check a slot
    // before using it.
    if (ICowboyPlayerUI* panel = hud->GetPyUI(2)) panel->SetXieTiao(0);  // no third slot
  }
};

// Opens its display and the ping window when it loads and removes them when it shuts.
class HudWorld : public WorldBase {
 public:
  bool Load(const Corvane::StartGame_Data& data) override {
    // The base loads first, so the node and windows are added to a world that already has its
    // start data.
    WorldBase::Load(data);
    MakeNode<Gun>(nullptr);
    // Opening returns null when the world has no window manager, hence the check before SetTime.
    if (auto* hud = Windows().OpenInstanceUIWindow<ICowboyUI_Window>(WorldWindowLayer::Normal)) hud->SetTime(180);
    Windows().OpenInstanceUIWindow<IInGamePing_Window>(WorldWindowLayer::TopBar);
    return true;
  }
  bool Shut() override {
    // One window is destroyed and the other closed, two separate operations that the log records
    // under different words. Both happen before the base shuts the world down.
    Windows().DestroyUI<ICowboyUI_Window>();
    Windows().CloseUIWindow<IInGamePing_Window>();
    return WorldBase::Shut();
  }
};

TEST(WorldWindowsTest, AWorldThePlayerMakesOpensCallsAndRemovesItsWindows) {
  GamePlayer::RegisterWorld(kHudWorld, [] { return std::make_unique<HudWorld>(); });
  RecordingWindows windows;
  AlonePlayer player;
  // The manager has to be set before Load, because HudWorld opens its windows while loading.
  player.SetWorldWindows(&windows);
  player.Init();
  StartGame_Data data;
  data.set_m_game_type(kHudWorld);
  ASSERT_TRUE(player.Load(data));
  // The world is updated directly, not through the player, so exactly one turn runs and the gun
  // logs one set of calls.
  player.World()->Update(0.033333335f, 0.033333335f);
  player.Shut();
  player.World()->Update(0.033333335f, 0.033333335f);  // destroyed: the node finds nothing
  // HideBullet appears once although the world was updated twice, which shows that the update
  // after Shut found no window.
  EXPECT_EQ(windows.log, (WindowLog{"open CowboyUI_Window 200", "CowboyUI_Window.SetTime 180",
                                    "open InGamePing_Window 300", "CowboyUI_Window.HideBullet",
                                    "CowboyPlayerUI0.SetLerpXieTiao 40 1", "destroy CowboyUI_Window",
                                    "close InGamePing_Window"}));
}

TEST(WorldWindowsTest, EverySeamReachesItsWindowByClass) {
  class Plain : public WorldBase {} world;
  GamePlayerData player;
  player.set_id(7);
  using Call = std::function<void(IWorldWindows&)>;
  // Each case pairs the calls with the full log they must leave. The lambdas capture world and
  // player by reference, so both are declared ahead of the table. Player id 7 shows up in the log
  // wherever player data was passed on.
  const std::vector<std::pair<Call, WindowLog>> cases = {
      {[&](IWorldWindows& w) {
         auto* hud = w.OpenInstanceUIWindow<ICowboyUI_Window>(WorldWindowLayer::Normal);
         hud->ShowBullet();
         hud->Alert_Click();
         hud->GetPyUI(1)->SetGyd(player);
       },
       {"open CowboyUI_Window 200", "CowboyUI_Window.ShowBullet", "CowboyUI_Window.Alert_Click",
        "CowboyPlayerUI1.SetGyd 7"}},
      {[&](IWorldWindows& w) {
         auto* hud = w.OpenInstanceUIWindow<IPellocUI_Window>(WorldWindowLayer::Normal);
         hud->SetWorld_Pelloc(&world);
         hud->SetTime(12.5f);
         hud->SetEnergy(50);
         hud->Alert_Ack();
         hud->GetPyUI(0)->SetLerpKills(3, 0.3f);
         hud->GetPyUI(1)->SetGyd(player);
         // A negative slot gives null too, and asking for it adds nothing to the log.
         EXPECT_EQ(hud->GetPyUI(-1), nullptr);
       },
       {"open PellocUI_Window 200", "PellocUI_Window.SetWorld_Pelloc world", "PellocUI_Window.SetTime 12.5",
        "PellocUI_Window.SetEnergy 50", "PellocUI_Window.Alert_Ack", "PellocPlayerUI0.SetLerpKills 3 0.3",
        "PellocPlayerUI1.SetGyd 7"}},
      {[&](IWorldWindows& w) { w.OpenInstanceUIWindow<IPingPongUI_Window>(WorldWindowLayer::Normal)->SetGpd(player); },
       {"open PingPongUI_Window 200", "PingPongUI_Window.SetGpd 7"}},
      {[&](IWorldWindows& w) {
         auto* hud = w.OpenInstanceUIWindow<IRiverCrossingUI_Window>(WorldWindowLayer::Normal);
         hud->SetData(1, player);
         hud->ReduceLife(1);
       },
       {"open RiverCrossingUI_Window 200", "RiverCrossingUI_Window.SetData 1 7", "RiverCrossingUI_Window.ReduceLife 1"}},
      {[&](IWorldWindows& w) {
         auto* guide = w.OpenInstanceUIWindow<IPelloc_Guild_Window>(WorldWindowLayer::PopUp);
         guide->SetWorld_Pelloc(&world);
         guide->StartGuild();
       },
       {"open Pelloc_Guild_Window 400", "Pelloc_Guild_Window.SetWorld_Pelloc world", "Pelloc_Guild_Window.StartGuild"}},
      {[&](IWorldWindows& w) {
         auto* guide = w.OpenInstanceUIWindow<ICowboyUI_Guild_Window>(WorldWindowLayer::PopUp);
         guide->SetWorld_Cowboy_Guide(&world);
         guide->StartGuild();
         w.DestroyUI<ICowboyUI_Guild_Window>();
         // Destroying a window must also make it unfindable, not just write a log entry.
         EXPECT_EQ(w.GetUI<ICowboyUI_Guild_Window>(), nullptr);
       },
       {"open CowboyUI_Guild_Window 400", "CowboyUI_Guild_Window.SetWorld_Cowboy_Guide world",
        "CowboyUI_Guild_Window.StartGuild", "destroy CowboyUI_Guild_Window"}},
  };
  for (const auto& [call, expected] : cases) {
    // A fresh recorder for each case keeps one case's windows and log out of the next. The calls
    // go through world.Windows(), so the world's forwarding is tested along with the interfaces.
    RecordingWindows windows;
    world.SetWindows(&windows);
    call(world.Windows());
    EXPECT_EQ(windows.log, expected);
  }
}

// Windows() still returns a usable object when no manager is set: opening and finding give null,
// and destroying does nothing. Game code can therefore call it without first asking whether a
// manager exists.
TEST(WorldWindowsTest, WithoutAWindowManagerNothingOpensAndNothingIsFound) {
  class Plain : public WorldBase {} world;
  EXPECT_EQ(world.Windows().OpenInstanceUIWindow<ICowboyUI_Window>(WorldWindowLayer::Normal), nullptr);
  EXPECT_EQ(world.Windows().GetUI<IInGamePing_Window>(), nullptr);
  EXPECT_NO_THROW(world.Windows().DestroyUI<ICowboyUI_Window>());
  RecordingWindows windows;
  world.SetWindows(&windows);
  // A window of another seam under the asked class name is not handed out as it.
  EXPECT_EQ(dynamic_cast<ICowboyUI_Window*>(windows.OpenInstanceUIWindow(IPellocUI_Window::ClassName, 200)), nullptr);
  // Clearing the manager brings back the empty behaviour: the Pelloc window opened just above in
  // the recorder can no longer be found through the world.
  world.SetWindows(nullptr);
  EXPECT_EQ(world.Windows().GetUI<IPellocUI_Window>(), nullptr);
}

}  // namespace
}  // namespace Corvane
