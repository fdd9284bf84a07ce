/*
 * Wires both buttons to one handler, which tests the lobby link afresh on each click; the link
 * coming back does not by itself close the window here.
 */
#include "ui/windows/Alert_Net_Window.h"

#include "ui/UIManagerComponent.h"
#include "ui/windows/AlertText_Window.h"

namespace Corvane {

void Alert_Net_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_go_ban = &RequireChild("img_ban");
  m_bt_confirm = &RequireCom<Host::Button>("img_ban/bt_confirm");
  m_bt_cha = &RequireCom<Host::Button>("img_ban/bt_cha");
  m_bt_confirm->OnClick().AddListener([this] { TryClose(); });
  m_bt_cha->OnClick().AddListener([this] { TryClose(); });
}

void Alert_Net_Window::TryClose() {
  PlayAniu1_2_Sound();
  if (LobbyLinkUp()) {
    Close();
    return;
  }
  // The text alert drops messages that come too fast, so quick repeated clicks do not fill its
  // ring.
  if (auto* alert = UIManagerComponent::Instance()->OpenInstanceUIWindow<AlertText_Window>(TextAlertType))
    alert->AlertAct(NetDownText);
}

}  // namespace Corvane
