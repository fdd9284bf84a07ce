/*
 * Listens to the delay values of both the TCP and the KCP link and passes on only those of the
 * link chosen in m_EPing. Initialisation subscribes, and either way of destruction unsubscribes.
 */
#include "ui/windows/InGamePing_Window.h"

#include "net/NetWorkManagerComponent.h"

namespace Corvane {

namespace {
using Listener = VarUInt::Listener;
}

void InGamePing_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_text_ping = &RequireCom<UIPingText>("text_ping");
  m_EPing = EPing::EKcp;
  // Drops the listeners of an earlier initialisation, so that a second one does not leave them
  // subscribed twice.
  Unsubscribe();
  auto* net = NetWorkManagerComponent::Instance();
  m_TcpDelay = &net->TcpNetWorkManager()->GameDelay();
  m_KcpDelay = &net->KcpNetWorkManager()->GameDelay();
  m_TcpDelay->Evt_Set().Add(Listener::Bind<&InGamePing_Window::GameDelay_Tcp_Set>(this));
  m_KcpDelay->Evt_Set().Add(Listener::Bind<&InGamePing_Window::GameDelay_Kcp_Set>(this));
}

void InGamePing_Window::OnDestoryUI() {
  UIWindowBase::OnDestoryUI();
  Unsubscribe();
}

void InGamePing_Window::OnDestroy() {
  UIWindowBase::OnDestroy();
  Unsubscribe();
}

void InGamePing_Window::Unsubscribe() {
  // Remove is given a listener bound to the same method and object as the one added; the two must
  // stay in step.
  if (m_TcpDelay != nullptr) m_TcpDelay->Evt_Set().Remove(Listener::Bind<&InGamePing_Window::GameDelay_Tcp_Set>(this));
  if (m_KcpDelay != nullptr) m_KcpDelay->Evt_Set().Remove(Listener::Bind<&InGamePing_Window::GameDelay_Kcp_Set>(this));
  // Null marks "not subscribed", so a second call, as when both destroy hooks run, does nothing.
  m_TcpDelay = m_KcpDelay = nullptr;
}

void InGamePing_Window::GameDelay_Tcp_Set(uint32_t ms) {
  if (m_EPing == EPing::ETcp) SetPing(ms);
}

void InGamePing_Window::GameDelay_Kcp_Set(uint32_t ms) {
  if (m_EPing == EPing::EKcp) SetPing(ms);
}

void InGamePing_Window::SetPing(uint32_t ms) {
  if (UIPingText* text = m_text_ping.Get()) text->SetPing(ms);
}

}  // namespace Corvane
