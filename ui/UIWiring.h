#pragma once
// Puts the real windows behind the seams that the services, the network managers
// and the worlds call: the quality settings' UI manager, the common alert window,
// the lobby link's busy window and the worlds' window manager. The application
// calls Install once the UI root exists (after the managers' components are up);
// it also registers the window classes and their template components.
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane {

class IHotFixEventSink;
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
  static IWorldWindows& WorldWindows();
};

}  // namespace Corvane
