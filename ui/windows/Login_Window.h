#pragma once
// The login screen: its start object with the "show" animation and the start
// button. A click that passes the checks raises the hot-fix module's login event
// (10) and hides the start animation; with the lobby link down it opens the network
// alert instead, and with an account already set it does nothing.
#include <string_view>

#include "platform/host/engine/Routine.h"
#include "platform/host/present/Animator.h"
#include "platform/host/ui/Button.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

class Login_Window : public UIWindowBase {
 public:
  static constexpr std::string_view ClassName = "Login_Window";
  static constexpr uint32_t LoginClick_Msg = 10;

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void OnOpenUI() override;
  void OnCloseUI() override { SetActive(false); }
  void SetStartGoShow(bool b);
  // What a click on the start button does.
  void StartClick();
  // Waits 0.3 s, then raises the login event (nothing starts it).
  Host::Routine SetDelay_Login();

 private:
  void RaiseLogin();

  Host::Handle<Host::GameObject> m_go_canvas200;
  Host::Handle<Host::GameObject> m_go_start;
  Host::Handle<Host::Animator> m_Ator;
  Host::Handle<Host::Button> m_bt_start;
};

}  // namespace Corvane
