#pragma once
// The window manager as worlds and their nodes use it: windows by class name, one
// shared instance per class. The UI implements it; without one a world opens
// nothing and every lookup gives none.
#include <string_view>

#include "lockstep/windows/IWorldWindow.h"

namespace Corvane {

class IWorldWindows {
 public:
  virtual ~IWorldWindows() = default;

  // The open window of the class, reopened or made on first use at the layer;
  // none when it cannot be made.
  virtual IWorldWindow* OpenInstanceUIWindow(std::string_view className, int uiType) = 0;
  // Closes the last window of the class, if it is open; it stays for reuse.
  virtual void CloseUIWindow(std::string_view className) = 0;
  // Destroys the last window of the class, if there is one.
  virtual void DestroyUI(std::string_view className) = 0;
  // The last window of the class, or none.
  virtual IWorldWindow* GetUI(std::string_view className) = 0;

  // The typed forms, by the seam's class name; none also when the window found is
  // not of that seam.
  template <class T>
  T* OpenInstanceUIWindow(int uiType) {
    return dynamic_cast<T*>(OpenInstanceUIWindow(T::ClassName, uiType));
  }
  template <class T>
  void CloseUIWindow() {
    CloseUIWindow(T::ClassName);
  }
  template <class T>
  void DestroyUI() {
    DestroyUI(T::ClassName);
  }
  template <class T>
  T* GetUI() {
    return dynamic_cast<T*>(GetUI(T::ClassName));
  }

  // A manager without windows.
  static IWorldWindows& None();
};

}  // namespace Corvane
