#pragma once
// A guide's talking cat with its speech bubble, a plain object over a part of its
// window.
#include <string>

#include "platform/host/present/Animator.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/tween/Sequence.h"
#include "platform/host/ui/Text.h"
#include "platform/host/ui/UIDissolve.h"
#include "ui/effects/SkeletonUIAnim.h"

namespace Corvane {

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
