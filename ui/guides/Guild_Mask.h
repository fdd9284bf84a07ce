#pragma once
// The dark mask of a guide, a plain object over a part of its window: the
// elliptic hole, the touch pass-through, the paw and the hint ring.
#include <array>

#include "platform/host/present/Animator.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/ui/Image.h"
#include "ui/effects/UI_Mask_Ellipse.h"
#include "ui/guides/Guild_EvtPass.h"
#include "ui/guides/Guild_MaoZhua.h"

namespace Corvane {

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

}  // namespace Corvane
