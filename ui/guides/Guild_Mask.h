#pragma once
// The pieces a guide is built from, plain objects over parts of its window: the
// dark mask with its elliptic hole, touch pass-through, paw and hint ring; the paw
// alone; and the talking cat with its speech bubble.
#include <array>
#include <string>

#include "platform/host/present/Animator.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/tween/Sequence.h"
#include "platform/host/ui/Image.h"
#include "platform/host/ui/Text.h"
#include "platform/host/ui/UIDissolve.h"
#include "ui/effects/SkeletonUIAnim.h"
#include "ui/effects/UI_Mask_Ellipse.h"
#include "ui/guides/Guild_EvtPass.h"

namespace Corvane {

class Guild_MaoZhua {
 public:
  Guild_MaoZhua() = default;
  explicit Guild_MaoZhua(Host::GameObject& go) : m_go_maozhua(&go) {}
  void SetActive(bool on) {
    if (Host::GameObject* go = m_go_maozhua.Get()) go->SetActive(on);
  }
  Host::Handle<Host::GameObject> m_go_maozhua;
};

class Guild_Mask {
 public:
  Guild_Mask() = default;
  // Over "go_guild": the mask image "img_1" (with its ellipse and pass-through),
  // the paw "go_maozhua" and the hint ring "go_tishi", both hidden.
  explicit Guild_Mask(Host::GameObject& go);

  void SetPos(std::array<float, 4> centre, float width, float height);
  // The hint ring restarts its animation at the local position.
  void Tishi_Appear(Host::Vector3 position);
  // Whether the mask catches touches.
  void SetRayCast(bool on);
  void ResetGuild_Evt();

  Host::Handle<Host::GameObject> m_go_mask;
  Host::Handle<UI_Mask_Ellipse> m_ui_mask;
  Host::Handle<Guild_EvtPass> m_guild_evtpass;
  Host::Handle<Host::Image> m_Img_mask;
  Guild_MaoZhua m_guild_maozhua;
  Host::Handle<Host::Animator> m_ator_tishi;
};

class Guild_Role {
 public:
  static constexpr float Fade_Time = 0.3f;
  Guild_Role() = default;
  // Over "go_role_duihua" (hidden): its animator, the bubble text
  // "go_duihua/text_des" with its dissolve, and the cat "guild_cat" held on the
  // first frame of its appearance.
  explicit Guild_Role(Host::GameObject& go);

  // The cat appears (and the role's "show" turns on when it has), or "show" turns
  // off and the cat leaves 0.3 s later.
  void SetAppear(bool appear);
  // The cat talks while the bubble dissolves away, takes the text, and comes back.
  Host::Sequence* ChangeText(const std::string& text);

  Host::Handle<Host::GameObject> m_go_role;
  Host::Handle<Host::Animator> m_Ator;
  Host::Handle<Host::Text> m_text_des;
  Host::Handle<Host::UIDissolve> m_text_ute;
  Host::Handle<Guide_Cat> m_Guide_Cat;
};

}  // namespace Corvane
