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
  static constexpr std::string_view DefaultStoreUrl = "https://play.google.com/store/apps/details?id=com.corvane.client";

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void ConFirm_Act();
  // The store page (DefaultStoreUrl unless set).
  static void StoreUrl(std::string url) { Url() = std::move(url); }
  static const std::string& StoreUrl() { return Url(); }

 private:
  static std::string& Url() {
    static std::string url(DefaultStoreUrl);
    return url;
  }
  Host::Handle<Host::GameObject> m_go_ban;
  Host::Handle<Host::Button> m_bt_confirm;
  Host::Handle<Host::Button> m_bt_cha;
};

}  // namespace Corvane
