#pragma once
// The frog race's head-up display: a head and a row of life icons per UI slot.
#include <string>
#include <vector>

#include "lockstep/windows/IRiverCrossingUI_Window.h"
#include "platform/host/present/Animator.h"
#include "ui/UIWindowBase.h"
#include "ui/hud/UIInGame_Head.h"

namespace Corvane {

class FrogUI {
 public:
  static constexpr int IFrogLife = 5;
  // Over "left_head" or "right_head": the head and IFrogLife lit life icons made
  // from the template "go_rentou/img_rentou".
  explicit FrogUI(Host::GameObject& go);

  void SetData(const GamePlayerData& data) { m_UIInGame_Head.SetData(data); }
  // Darkens the last lit icon; nothing once all are dark.
  void ReduceLife();
  int Index_Life() const { return m_index_life; }

  Host::Handle<Host::GameObject> m_Go_Frog;
  Host::Handle<Host::GameObject> m_Go_RenTou;
  Host::Handle<Host::GameObject> m_Pb_RenTou;
  UIInGame_Head m_UIInGame_Head;
  std::vector<Host::Handle<Host::Animator>> m_Ls_Ator;
  int m_index_life = IFrogLife - 1;
};

class RiverCrossingUI_Window : public UIWindowBase, public IRiverCrossingUI_Window {
 public:
  using IRiverCrossingUI_Window::ClassName;

  void OnInitUI(uint32_t id, int32_t uitype, const std::string& name) override;
  // Slots other than 0 and 1 are ignored.
  void SetData(int slot, const GamePlayerData& data) override;
  void ReduceLife(int slot) override;
  FrogUI* GetFrogUI(int slot);

 private:
  std::vector<FrogUI> m_Ls_FrogUI;
};

}  // namespace Corvane
