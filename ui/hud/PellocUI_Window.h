#pragma once
// The cat brawl's head-up display: the two players' panels (head and kill bar),
// the main player's attack-energy fill and its full-energy alert on the right
// button, and the left and right key buttons for the world's main player.
#include <string>
#include <vector>

#include "lockstep/windows/IPellocUI_Window.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/ui/Button.h"
#include "ui/UIWindowBase.h"
#include "ui/hud/UIBarTween.h"
#include "ui/hud/UIInGame_Head.h"

namespace Corvane {

class PellocPlayerUI : public IPellocPlayerUI {
 public:
  static constexpr float Max_Kills = 10.0f;
  // Over the panel object "cv1" or "cv2".
  explicit PellocPlayerUI(Host::GameObject& cv);

  void SetGyd(const GamePlayerData& data) override;
  void SetLerpKills(int count, float seconds) override;
  void SetKills(int count) override;
  void Destory() { m_Tweener_XieTiao.Kill(); }

  Host::Handle<Host::GameObject> m_go_cv;
  UIInGame_Head m_UIInGame_Head;
  Host::Handle<Host::Image> m_img_fill;
  UIBarTween m_Tweener_XieTiao{0.3f};
};

class PellocUI_Window : public UIWindowBase, public IPellocUI_Window {
 public:
  using IPellocUI_Window::ClassName;
  static constexpr int Max_Ack_Energy = 100;

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  void OnDestoryUI() override;

  void SetWorld_Pelloc(WorldBase* world) override { m_World_Pelloc = world; }
  WorldBase* World_Pelloc() const { return m_World_Pelloc; }
  // The brawl shows no running time: its timer text stays as the template has it.
  void SetTime(float /*seconds*/) override {}
  void SetEnergy(int energy) override;
  void Alert_Ack() override;
  PellocPlayerUI* GetPyUI(int index) override;

  Host::Image* Img_Fill() const { return m_Img_Fill.Get(); }
  Host::ParticleSystem* Pes_Ack() const { return m_pes_ack.Get(); }

  Host::Handle<Host::Button> m_bt_left;
  Host::Handle<Host::Button> m_bt_right;

 protected:
  void OnDestroy() override;

 private:
  Host::Handle<Host::Text> m_text_time;
  Host::Handle<Host::Image> m_Img_Fill;
  Host::Handle<Host::ParticleSystem> m_pes_ack;
  std::vector<PellocPlayerUI> m_Ls_PlayerUI;
  WorldBase* m_World_Pelloc = nullptr;
};

}  // namespace Corvane
