#pragma once
// The UI's window manager, as the services call it today: fitting the UI to the
// screen when the quality settings check the screen's factor. Implemented by the
// UI library's manager component.
namespace Corvane {

class IUIManagerComponent {
 public:
  virtual ~IUIManagerComponent() = default;
  virtual void SetUIFactor() = 0;
};

}  // namespace Corvane
