#pragma once
// The lobby link's busy window as the real JuHua_Window: opened at the top bar as
// the one shared instance, closed through the UI manager.
#include "net/IJuHuaWindow.h"

namespace Corvane {

class UIJuHuaWindow final : public IJuHuaWindow {
 public:
  void Open() override;
  void Close() override;
  bool IsOpen() const override;
};

}  // namespace Corvane
