/*
 * Shows the duel's state as the game reports it and wires the two key buttons to the current
 * world. OnInitUI must run first: it binds the parts, builds both player panels and clones the
 * bullet icons from a hidden template. One index, m_Index_Bullet, is the cursor that hiding and
 * showing bullets share. The world comes from a static source set by the application, so it is
 * common to all instances.
 */
#include "ui/hud/CowboyUI_Window.h"

#include <algorithm>

#include "services/common/GameCommon.h"
#include "services/scene/SceneObjectUtility.h"

namespace Corvane {

namespace {
UIKeyButtons::WorldSource& Source() {
  static UIKeyButtons::WorldSource source;
  return source;
}
}  // namespace

CowboyPlayerUI::CowboyPlayerUI(Host::GameObject& cv) : m_go_cv(&cv) {
  m_img_fill = ComAt<Host::Image>(cv, "xietiao/img_fill");
  m_img_fill2 = ComAt<Host::Image>(cv, "xietiao/img_fill2");
  if (Host::Transform* head = cv.GetTransform().Find("go_head3")) m_UIInGame_Head = UIInGame_Head(head->GetGameObject());
  // The tween drives only the rear bar; the front bar is set directly.
  m_Tweener_XieTiao.SetImage(m_img_fill2.Get());
}

void CowboyPlayerUI::SetGyd(const GamePlayerData& data) { m_UIInGame_Head.SetData(data); }

// Health is out of 100, so 75 gives a fill of 0.75. The front bar jumps there while the rear one
// follows over the given seconds. The value is not clamped here.
void CowboyPlayerUI::SetLerpXieTiao(int health, float seconds) {
  const float fill = static_cast<float>(health) / 100.0f;
  if (Host::Image* front = m_img_fill.Get()) front->SetFillAmount(fill);
  m_Tweener_XieTiao.Play(fill, seconds);
}

void CowboyPlayerUI::SetXieTiao(int health) {
  const float fill = static_cast<float>(health) / 100.0f;
  // Killed first, or a tween still running would overwrite the rear bar's fill set below.
  m_Tweener_XieTiao.Kill();
  if (Host::Image* front = m_img_fill.Get()) front->SetFillAmount(fill);
  if (Host::Image* back = m_img_fill2.Get()) back->SetFillAmount(fill);
}

void CowboyUI_Window::SetWorldSource(UIKeyButtons::WorldSource source) { Source() = std::move(source); }

// Asks the source anew on each call, so a change of world is followed; null when no source is
// registered.
WorldBase* CowboyUI_Window::CurrentWorld() { return Source() ? Source()() : nullptr; }

void CowboyUI_Window::OnInitUI(uint32_t id, int32_t uitype, const std::string& name) {
  UIWindowBase::OnInitUI(id, uitype, name);
  m_text_time = &RequireCom<Host::Text>("img_ban/text_time");
  m_bt_left = &RequireCom<Host::Button>("bt_left");
  m_bt_right = &RequireCom<Host::Button>("bt_right");
  m_Pts_Alert = &RequireCom<Host::ParticleSystem>("bt_right/part_ui_alert");
  m_Ls_PlayerUI.clear();
  m_Ls_PlayerUI.emplace_back(RequireChild("cv1"));
  m_Ls_PlayerUI.emplace_back(RequireChild("cv2"));
  Host::GameObject& grid = RequireChild("grid_zidan");
  Host::GameObject& bullet = RequireChild("grid_zidan/go_zidan");
  m_go_grid = &grid;
  m_go_bullet = &bullet;

  UIKeyButtons::Wire(m_bt_left->GetGameObject(), UIKeyButtons::Key_Left, &CowboyUI_Window::CurrentWorld);
  UIKeyButtons::Wire(m_bt_right->GetGameObject(), UIKeyButtons::Key_Right, &CowboyUI_Window::CurrentWorld);

  m_Index_Bullet = 0;
  // The template stays hidden in the grid; only its copies are switched on.
  bullet.SetActive(false);
  m_Ls_Ator.clear();
  for (int i = 0; i < Bullet_Count; ++i) {
    Host::GameObject& icon = SceneObjectUtility::CreateSceneObject(bullet, &grid);
    icon.SetActive(true);
    Host::Animator* ator = icon.GetComponent<Host::Animator>();
    if (ator == nullptr) ator = &icon.AddComponent<Host::Animator>();
    ator->SetBool("show", true);
    m_Ls_Ator.emplace_back(ator);
    // Relies on the icon just added, since SetBulletShown ignores an index past the list. The
    // index equals i on each pass and is capped at the end, so it goes 1, 2, 3, 4, 4 and rests on
    // the last icon.
    ShowBullet();
  }
  // Keeps the alert silent until Alert_Click.
  m_Pts_Alert->Stop();
}

void CowboyUI_Window::OnDestoryUI() {
  // Ends the rear bars' tweens before the base class closes the window.
  for (CowboyPlayerUI& panel : m_Ls_PlayerUI) panel.Destory();
  UIWindowBase::OnDestoryUI();
}

void CowboyUI_Window::SetTime(float seconds) {
  if (Host::Text* t = m_text_time.Get()) t->SetText(GameCommon::Get_M_S_ByS(seconds));
}

void CowboyUI_Window::SetBulletShown(bool shown) {
  if (m_Index_Bullet < 0 || m_Index_Bullet >= static_cast<int>(m_Ls_Ator.size())) return;
  if (Host::Animator* a = m_Ls_Ator[static_cast<size_t>(m_Index_Bullet)].Get()) a->SetBool("show", shown);
}

// Hides the icon at the index, then steps back, stopping at 0. From a full gun five calls hide
// icons 4, 3, 2, 1 and 0, and a further call hides icon 0 again.
void CowboyUI_Window::HideBullet() {
  SetBulletShown(false);
  m_Index_Bullet = std::max(m_Index_Bullet - 1, 0);
}

// Shows the icon at the index, then steps forward, stopping at 4. After the gun is emptied the
// index is 0, so five calls show icons 0 to 4 in order.
void CowboyUI_Window::ShowBullet() {
  SetBulletShown(true);
  m_Index_Bullet = std::min(m_Index_Bullet + 1, Bullet_Count - 1);
}

void CowboyUI_Window::Alert_Click() {
  if (Host::ParticleSystem* p = m_Pts_Alert.Get()) {
    p->Stop();
    p->Play();
  }
}

// Returns null for an index outside the panels. The pointer leads into the vector that OnInitUI
// clears and refills, so it must not be kept across another init.
CowboyPlayerUI* CowboyUI_Window::GetPyUI(int index) {
  if (index < 0 || index >= static_cast<int>(m_Ls_PlayerUI.size())) return nullptr;
  return &m_Ls_PlayerUI[static_cast<size_t>(index)];
}

}  // namespace Corvane
