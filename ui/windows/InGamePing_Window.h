#pragma once
// The in-match ping display: follows the delay of one link (the frame server's),
// also while closed; it stops listening when it is destroyed.
#include <string_view>

#include "lockstep/windows/IInGamePing_Window.h"
#include "services/values/VarUInt.h"
#include "ui/UIWindowBase.h"
#include "ui/windows/UIPingText.h"

namespace Corvane {

class InGamePing_Window : public UIWindowBase, public IInGamePing_Window {
 public:
  using IInGamePing_Window::ClassName;
  enum class EPing { ETcp = 0, EKcp = 1 };

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void OnDestoryUI() override;
  void GameDelay_Tcp_Set(uint32_t ms);
  void GameDelay_Kcp_Set(uint32_t ms);
  void SetPing(uint32_t ms);
  EPing Ping() const { return m_EPing; }
  void Ping(EPing link) { m_EPing = link; }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();

  EPing m_EPing = EPing::EKcp;
  Host::Handle<UIPingText> m_text_ping;
  VarUInt* m_TcpDelay = nullptr;
  VarUInt* m_KcpDelay = nullptr;
};

}  // namespace Corvane
