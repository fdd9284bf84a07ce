#pragma once
// The short text alerts: a ring of text items (the template item and copies of it)
// that show messages in turn and fade by their animation. A message less than
// 0.5 s of game time after the last shown one is dropped, not queued; the time of
// the last one starts at 0, so nothing shows in the first 0.5 s of a run.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/present/Animator.h"
#include "platform/host/ui/Image.h"
#include "platform/host/ui/RectTransform.h"
#include "platform/host/ui/Text.h"
#include "services/common/IAlertWindow.h"
#include "ui/UIWindowBase.h"

namespace Corvane {

class AlertText_Window : public UIWindowBase, public IAlertWindow {
 public:
  static constexpr std::string_view ClassName = "AlertText_Window";
  static constexpr float FWaitTime = 0.5f;

  struct Text_Item {
    Host::Handle<Host::GameObject> m_go_text;
    Host::Handle<Host::Animator> m_ator;
    Host::Handle<Host::Text> m_text_des;
    Host::Handle<Host::Image> m_img_bk;
    Host::Handle<Host::RectTransform> m_rtf_img;
    void SetText(const std::string& text);
  };

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void AlertAct(const std::string& message) override;
  void AlertAct(int textId) override;
  void AlertCodeAct(int textId, int code) override;

  // Copies made of the template item (a template may give another number).
  int NubText() const { return m_nub_text; }
  void NubText(int n) { m_nub_text = n < 0 ? 0 : n; }
  const std::vector<Text_Item>& Items() const { return m_Ls_Text; }
  int IndexText() const { return m_index_text; }

 private:
  Text_Item MakeItem(Host::GameObject& go);

  Host::Handle<Host::GameObject> m_go_text;
  std::vector<Text_Item> m_Ls_Text;
  int m_nub_text = 4;
  int m_index_text = 0;
  double m_Last_Active = 0.0;
};

}  // namespace Corvane
