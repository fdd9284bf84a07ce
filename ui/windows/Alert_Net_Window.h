#pragma once
// The network alert, while the lobby link is down: either button plays its sound,
// then closes the alert when the link is back, or else shows text 13 on the text
// alert above it (305).
#include <string_view>

#include "platform/host/ui/Button.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

class Alert_Net_Window : public UIWindowBase {
 public:
  static constexpr std::string_view ClassName = "Alert_Net_Window";
  static constexpr int TextAlertType = 305;
  static constexpr int NetDownText = 13;

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void TryClose();

 private:
  Host::Handle<Host::GameObject> m_go_ban;
  Host::Handle<Host::Button> m_bt_confirm;
  Host::Handle<Host::Button> m_bt_cha;
};

}  // namespace Corvane
