/*
 * Binds both buttons to the same action, so neither of them dismisses the prompt.
 */
#include "ui/windows/PromptUpdate_Window.h"

#include "platform/host/engine/Engine.h"
#include "ui/UIManagerComponent.h"

namespace Corvane {

void PromptUpdate_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_go_ban = &RequireChild("img_ban");
  m_bt_confirm = &RequireCom<Host::Button>("img_ban/bt_confirm");
  m_bt_cha = &RequireCom<Host::Button>("img_ban/bt_cha");
  m_bt_confirm->OnClick().AddListener([this] { ConFirm_Act(); });
  m_bt_cha->OnClick().AddListener([this] { ConFirm_Act(); });
}

// The address is read at each click, not at initialisation, so a store address set after the
// window was made is still used.
void PromptUpdate_Window::ConFirm_Act() { Host::Engine::Current().App().OpenURL(UIManagerComponent::Instance()->StoreUrl()); }

}  // namespace Corvane
