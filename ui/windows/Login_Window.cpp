/*
 * Shows the start object on every open and turns a click on the start button into a login event.
 * The click is checked in order: start object active, lobby link up, no account yet. Only a click
 * that gets through all three reaches the event sink.
 */
#include "ui/windows/Login_Window.h"

#include "lockstep/IHotFixEventSink.h"
#include "net/NetWorkManagerComponent.h"
#include "ui/UIManagerComponent.h"
#include "ui/windows/Alert_Net_Window.h"

namespace Corvane {

void Login_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_go_canvas200 = &RequireChild("canvas200");
  m_go_start = &RequireChild("canvas200/img_start");
  m_Ator = &RequireCom<Host::Animator>("canvas200/img_start");
  m_bt_start = &RequireCom<Host::Button>("canvas200/bt_start");
  SetStartGoShow(true);
  m_bt_start->OnClick().AddListener([this] { StartClick(); });
}

void Login_Window::OnOpenUI() {
  SetActive(true);
  SetStartGoShow(true);
}

void Login_Window::SetStartGoShow(bool b) {
  if (Host::GameObject* start = m_go_start.Get()) start->SetActive(b);
  // Set also when hiding: a hidden object shows nothing either way.
  if (Host::Animator* a = m_Ator.Get()) a->SetBool("show", true);
}

void Login_Window::StartClick() {
  Host::GameObject* start = m_go_start.Get();
  // The button is a sibling of the start object, not its child, so hiding that object does not
  // hide the button; this check makes its clicks do nothing meanwhile.
  if (start == nullptr || !start->ActiveSelf()) return;
  if (!LobbyLinkUp()) {
    UIManagerComponent::Instance()->OpenInstanceUIWindow<Alert_Net_Window>(UIType::TopBar);
    return;
  }
  // A non-empty account ends the click here, so no further login event is raised once one is set.
  if (!NetWorkManagerComponent::Instance()->TcpNetWorkManager()->Account().empty()) return;
  RaiseLogin();
  if (Host::Animator* a = m_Ator.Get()) a->SetBool("show", false);
}

void Login_Window::RaiseLogin() {
  // Without a sink the event is dropped, not kept for later.
  if (IHotFixEventSink* sink = UIManagerComponent::Instance()->HotFixSink()) sink->SendEvent_ToHotFix(LoginClick_Msg, nullptr);
}

Host::Routine Login_Window::SetDelay_Login() {
  co_await Host::WaitForSeconds{0.3f};
  RaiseLogin();
}

}  // namespace Corvane
