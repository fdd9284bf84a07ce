#pragma once
// Puts the real windows behind the seams that the services, the network managers
// and the worlds call: the quality settings' UI manager, the common alert window,
// the lobby link's busy window and the worlds' window manager. The application
// calls Install once the UI root exists (after the managers' components are up);
// it also registers the window classes and their template components.
#include <functional>

#include "lockstep/windows/IWorldWindows.h"

namespace Corvane {

class IHotFixEventSink;
class WorldBase;
class UIManagerComponent;

struct UIWiring {
  // The UI root of the built-in resource "UI/UIRoot" (its canvas, scaler, event
  // system, layer component, UI manager and the five layer nodes), the UI's
  // components registered first. Needs the resource component; throws when the
  // resource does not load or carries no UI manager.
  static UIManagerComponent& CreateUIRoot();
  // Registers the UI's template components and window classes with the host and
  // the UI manager (idempotent); Install does it too.
  static void RegisterWindows(UIManagerComponent& ui);
  // Wires the seams to `ui`; `hotFix` receives the login window's start event.
  static void Install(UIManagerComponent& ui, IHotFixEventSink* hotFix = nullptr);
  // The window manager to hand to match players (GamePlayer::SetWorldWindows).
  // Worlds open their head-up displays and guides through it by the seams' class
  // names (CowboyUI_Window, PellocUI_Window, PingPongUI_Window,
  // RiverCrossingUI_Window, Pelloc_Guild_Window, CowboyUI_Guild_Window).
  static IWorldWindows& WorldWindows();

  // What the displays and guides need of the game worlds that the window seams do
  // not carry: the current gun-duel world (its tutorial included) for the gun-duel
  // display's key buttons, and the tutorial worlds' steps the guides call. Unset
  // entries are skipped (the buttons send nothing, the step does nothing).
  struct GameWorlds {
    std::function<WorldBase*()> cowboyWorld;
    std::function<void(WorldBase&)> pellocGuide_Prepare;
    std::function<void(WorldBase&)> pellocGuide_Guild_Mouse;
    // Guide_Prepare, then the view's ReadyStart.
    std::function<void(WorldBase&)> cowboyGuide_Prepare;
  };
  static void SetGameWorlds(GameWorlds worlds);
};

}  // namespace Corvane
