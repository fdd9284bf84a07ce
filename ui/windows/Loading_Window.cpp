/*
 * Keeps two fractions, the one shown now and the one being headed for. SetPercent writes the first
 * and moves bar and cat together, while SetPercent_Action sets the second and lets a tween call
 * SetPercent until it gets there.
 */
#include "ui/windows/Loading_Window.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/tween/TweenManager.h"
#include "ui/effects/SkeletonUIAnim.h"

namespace Corvane {

void Loading_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_go_loading_bar = &RequireChild("loading_bar");
  m_text_des = &RequireCom<Host::Text>("loading_bar/text_des");
  m_img_tiao = &RequireCom<Host::Image>("loading_bar/img_tiao");
  LoadingCatAnim* cat = RequireChild("loading_mao").GetComponentInChildren<LoadingCatAnim>(true);
  if (cat == nullptr) Fail("loading_mao", "has no loading cat");
  m_loadingCatAnim = cat;
  SetPercent(0.0f);
}

void Loading_Window::OnOpenUI() {
  SetActive(true);
  m_Cur_Percent = m_Dest_Percent = 0.0f;
}

void Loading_Window::SetPercent(float t) {
  m_Cur_Percent = t;
  if (Host::Image* bar = m_img_tiao.Get()) bar->SetFillAmount(t);
  if (LoadingCatAnim* cat = m_loadingCatAnim.Get()) cat->SetV3Percent(t);
}

void Loading_Window::SetPercent_Action(float target, float seconds) {
  // Compares with the target, not with the shown fraction: while the bar passes 0.3 on its way to
  // 0.8, another call with 0.8 leaves the running tween and its duration as they are.
  if (target == m_Dest_Percent) return;
  m_Dest_Percent = target;
  // The getter supplies the shown fraction, so a new target continues from where the bar stands
  // instead of from 0.
  Host::Engine::Current()
      .Tweens()
      .To<float>([this] { return m_Cur_Percent; }, [this](float v) { SetPercent(v); }, target, seconds, this)
      // Interpolation may stop a float's width short of the target.
      .OnComplete([this, target] { SetPercent(target); });
}

void Loading_Window::SetDesText(int textId) {
  if (Host::Text* text = m_text_des.Get()) text->SetText(GetText(textId));
}

}  // namespace Corvane
