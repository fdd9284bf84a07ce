#pragma once
// STAND-IN for the UI library's window manager, as far as the quality settings
// call it: fitting the UI to the screen, which does nothing.
namespace Corvane {

struct UIManagerComponent {
  static void SetUIFactor() {}
};

}  // namespace Corvane
