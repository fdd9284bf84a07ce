#pragma once
// The loading bar with the walking cat. The shown fraction restarts at 0 on every
// open; SetPercent_Action tweens it to a new target (a repeated target starts
// nothing), and a tween that ends puts the bar exactly on its target, so a bar
// driven to 1 finishes.
#include <string_view>

#include "platform/host/ui/Image.h"
#include "platform/host/ui/Text.h"
#include "ui/UIWindowBase.h"
#include "ui/effects/SkeletonUIAnim.h"

namespace Corvane {

class Loading_Window : public UIWindowBase {
 public:
  static constexpr std::string_view ClassName = "Loading_Window";

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void OnOpenUI() override;
  void OnCloseUI() override { SetActive(false); }

  void SetPercent(float t);
  void SetPercent_Action(float target, float seconds);
  bool HasFinish() const { return m_Cur_Percent >= 1.0f; }
  void ResetPercent() { m_Cur_Percent = m_Dest_Percent = 0.0f; }
  void SetDesText(int textId);

  float Cur_Percent() const { return m_Cur_Percent; }
  float Dest_Percent() const { return m_Dest_Percent; }

 private:
  Host::Handle<Host::GameObject> m_go_loading_bar;
  Host::Handle<Host::Text> m_text_des;
  Host::Handle<Host::Image> m_img_tiao;
  Host::Handle<LoadingCatAnim> m_loadingCatAnim;
  float m_Cur_Percent = 0.0f;
  float m_Dest_Percent = 0.0f;
};

}  // namespace Corvane
