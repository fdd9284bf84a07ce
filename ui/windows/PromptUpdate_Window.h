#pragma once
// The update prompt: both its buttons open the app's store page in the browser; the
// window stays, since the login stops here.
#include <string>
#include <string_view>

#include "platform/host/ui/Button.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

class PromptUpdate_Window : public UIWindowBase {
 public:
  static constexpr std::string_view ClassName = "PromptUpdate_Window";

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  // Opens the UI manager's store page.
  void ConFirm_Act();

 private:
  Host::Handle<Host::GameObject> m_go_ban;
  Host::Handle<Host::Button> m_bt_confirm;
  Host::Handle<Host::Button> m_bt_cha;
};

}  // namespace Corvane
