#pragma once
// The paddle ball's head-up display: the two players' heads, left for camp 0.
#include <string>

#include "lockstep/windows/IPingPongUI_Window.h"
#include "ui/UIWindowBase.h"
#include "ui/hud/UIInGame_Head.h"

namespace Corvane {

class PingPongUI_Window : public UIWindowBase, public IPingPongUI_Window {
 public:
  using IPingPongUI_Window::ClassName;

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void SetGpd(const GamePlayerData& data) override;

  UIInGame_Head m_Left_Head;
  UIInGame_Head m_Right_Head;
};

}  // namespace Corvane
