#pragma once
// The worlds' window seam over the UI manager: windows by class name, of the window
// classes the UI manager knows by name. A class it does not know opens nothing.
#include "lockstep/windows/IWorldWindows.h"

namespace Corvane {

class UIWorldWindows final : public IWorldWindows {
 public:
  IWorldWindow* OpenInstanceUIWindow(std::string_view className, int uiType) override;
  void CloseUIWindow(std::string_view className) override;
  void DestroyUI(std::string_view className) override;
  IWorldWindow* GetUI(std::string_view className) override;
};

}  // namespace Corvane
