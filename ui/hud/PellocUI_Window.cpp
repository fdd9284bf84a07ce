/*
 * Binds the brawl's widgets in OnInitUI and then shows the values pushed into them. Each panel's
 * kill bar either glides through its tween or jumps at once, and both routes write the same fill
 * image. A key press goes from its button to whatever world is set at that moment. Both closing
 * paths stop the bar tweens before the base class does its part.
 */
#include "ui/hud/PellocUI_Window.h"

#include "ui/hud/UIKeyButtons.h"

namespace Corvane {

PellocPlayerUI::PellocPlayerUI(Host::GameObject& cv) : m_go_cv(&cv) {
  if (Host::Transform* head = cv.GetTransform().Find("go_head3")) m_UIInGame_Head = UIInGame_Head(head->GetGameObject());
  m_img_fill = ComAt<Host::Image>(cv, "jisha_bar/img_fill");
  m_Tweener_XieTiao.SetImage(m_img_fill.Get());
}

void PellocPlayerUI::SetGyd(const GamePlayerData& data) { m_UIInGame_Head.SetData(data); }

// The count becomes a share of Max_Kills, so 4 kills glide the bar to 0.4.
void PellocPlayerUI::SetLerpKills(int count, float seconds) {
  m_Tweener_XieTiao.Play(static_cast<float>(count) / Max_Kills, seconds);
}

void PellocPlayerUI::SetKills(int count) {
  // A tween still running would write over the value set here on a later frame.
  m_Tweener_XieTiao.Kill();
  if (Host::Image* fill = m_img_fill.Get()) fill->SetFillAmount(static_cast<float>(count) / Max_Kills);
}

void PellocUI_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_text_time = &RequireCom<Host::Text>("img_timedi/text_time");
  m_bt_left = &RequireCom<Host::Button>("bt_left");
  m_bt_right = &RequireCom<Host::Button>("bt_right");
  m_Img_Fill = &RequireCom<Host::Image>("bt_right/img_shandian2");
  m_pes_ack = &RequireCom<Host::ParticleSystem>("bt_right/part_ui_alert");
  // Keeps the alert quiet until Alert_Ack plays it.
  m_pes_ack->Stop();
  m_Ls_PlayerUI.clear();
  m_Ls_PlayerUI.emplace_back(RequireChild("cv1"));
  m_Ls_PlayerUI.emplace_back(RequireChild("cv2"));
  // The world is read at each touch: it is set after the window opens.
  auto world = [this] { return m_World_Pelloc; };
  UIKeyButtons::Wire(m_bt_left->GetGameObject(), UIKeyButtons::Key_Left, world);
  UIKeyButtons::Wire(m_bt_right->GetGameObject(), UIKeyButtons::Key_Right, world);
}

void PellocUI_Window::OnDestoryUI() {
  for (PellocPlayerUI& panel : m_Ls_PlayerUI) panel.Destory();
  // A key press after this finds no world, and SendKey drops it.
  m_World_Pelloc = nullptr;
  UIWindowBase::OnDestoryUI();
}

void PellocUI_Window::OnDestroy() {
  for (PellocPlayerUI& panel : m_Ls_PlayerUI) panel.Destory();
  UIWindowBase::OnDestroy();
}

// Energy 25 fills a quarter. Without the casts, integer division would give 0 for 0 to 99.
void PellocUI_Window::SetEnergy(int energy) {
  if (Host::Image* fill = m_Img_Fill.Get())
    fill->SetFillAmount(static_cast<float>(energy) / static_cast<float>(Max_Ack_Energy));
}

void PellocUI_Window::Alert_Ack() {
  if (Host::ParticleSystem* p = m_pes_ack.Get()) p->Play();
}

// Index 0 is "cv1" and 1 is "cv2". The pointer leads into the vector, so it must not be kept
// across another OnInitUI.
PellocPlayerUI* PellocUI_Window::GetPyUI(int index) {
  if (index < 0 || index >= static_cast<int>(m_Ls_PlayerUI.size())) return nullptr;
  return &m_Ls_PlayerUI[static_cast<size_t>(index)];
}

}  // namespace Corvane
