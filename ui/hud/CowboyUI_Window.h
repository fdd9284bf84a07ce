#pragma once
// The gun duel's head-up display: time, the two players' panels (head, health bar
// and the trailing bar behind it), the five bullet icons of the main player's gun,
// the reload alert and the left and right key buttons.
#include <functional>
#include <string>
#include <vector>

#include "lockstep/windows/ICowboyUI_Window.h"
#include "platform/host/present/Animator.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/ui/Button.h"
#include "ui/UIWindowBase.h"
#include "ui/hud/UIBarTween.h"
#include "ui/hud/UIInGame_Head.h"
#include "ui/hud/UIKeyButtons.h"

namespace Corvane {

class CowboyPlayerUI : public ICowboyPlayerUI {
 public:
  // Over the panel object "cv1" or "cv2".
  explicit CowboyPlayerUI(Host::GameObject& cv);

  void SetGyd(const GamePlayerData& data) override;
  void SetLerpXieTiao(int health, float seconds) override;
  void SetXieTiao(int health) override;
  void Destory() { m_Tweener_XieTiao.Kill(); }

  Host::Handle<Host::GameObject> m_go_cv;
  Host::Handle<Host::Image> m_img_fill;
  Host::Handle<Host::Image> m_img_fill2;
  UIInGame_Head m_UIInGame_Head;
  UIBarTween m_Tweener_XieTiao{1.0f};
};

class CowboyUI_Window : public UIWindowBase, public ICowboyUI_Window {
 public:
  using ICowboyUI_Window::ClassName;
  static constexpr int Bullet_Count = 5;

  // The gun-duel world the key buttons speak for: the current gun-duel world
  // (or its tutorial), as the application registers it. Without a source the
  // buttons send nothing.
  static void SetWorldSource(UIKeyButtons::WorldSource source);
  static WorldBase* CurrentWorld();

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void OnDestoryUI() override;

  void SetTime(float seconds) override;
  void HideBullet() override;
  void ShowBullet() override;
  void Alert_Click() override;
  CowboyPlayerUI* GetPyUI(int index) override;

  int Index_Bullet() const { return m_Index_Bullet; }
  const std::vector<Host::Handle<Host::Animator>>& Ls_Ator() const { return m_Ls_Ator; }
  Host::Text* Text_Time() const { return m_text_time.Get(); }

  Host::Handle<Host::Button> m_bt_left;
  Host::Handle<Host::Button> m_bt_right;

 private:
  void SetBulletShown(bool shown);

  Host::Handle<Host::Text> m_text_time;
  Host::Handle<Host::ParticleSystem> m_Pts_Alert;
  std::vector<CowboyPlayerUI> m_Ls_PlayerUI;
  Host::Handle<Host::GameObject> m_go_grid;
  Host::Handle<Host::GameObject> m_go_bullet;
  std::vector<Host::Handle<Host::Animator>> m_Ls_Ator;
  int m_Index_Bullet = 0;
};

}  // namespace Corvane
