/*
 * Binds the two heads when the window opens and routes each player's data by camp: 0 goes left,
 * any other value right.
 */
#include "ui/hud/PingPongUI_Window.h"

namespace Corvane {

void PingPongUI_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_Left_Head = UIInGame_Head(RequireChild("left_head"));
  m_Right_Head = UIInGame_Head(RequireChild("right_head"));
}

void PingPongUI_Window::SetGpd(const GamePlayerData& data) {
  (data.m_camp() == 0 ? m_Left_Head : m_Right_Head).SetData(data);
}

}  // namespace Corvane
