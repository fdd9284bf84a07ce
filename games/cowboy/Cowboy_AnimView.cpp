/*
 * Passes a cowboy's state to his skeleton, name label and window slot, and looks the targets up
 * again on use, so a missing one skips its part.
 */
#include "games/cowboy/Cowboy_AnimView.h"

#include "games/cowboy/Cowboy_Player.h"
#include "games/cowboy/World_Cowboy.h"
#include "lockstep/windows/ICowboyUI_Window.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/TextMesh.h"

namespace Corvane::Cowboy {

// Null without an actor, a scene object or a skeleton component; callers test for that.
Host::SkeletonAnimation* Cowboy_AnimView::SklAnim() const {
  Host::GameObject* go = m_Owner.Actor() != nullptr ? m_Owner.Actor()->Go_Actor() : nullptr;
  return go != nullptr ? go->GetComponent<Host::SkeletonAnimation>() : nullptr;
}

bool Cowboy_AnimView::Init() {
  // The right cowboy faces left.
  if (Host::SkeletonAnimation* skl = SklAnim())
    skl->SetScaleX(m_Owner.StandDir() == EStand_Dir::EStand_Right ? -1.0f : 1.0f);
  return CNodeBehaviour::Init();
}

// Does nothing until the skeleton has its data, and the request is not kept for later.
void Cowboy_AnimView::PlayAnim(std::string_view name, int track, bool loop) {
  if (Host::SkeletonAnimation* skl = SklAnim())
    if (skl->GetSkeletonData()) skl->State().SetAnimation(track, name, loop);
}

void Cowboy_AnimView::SetTimeScale(float scale) {
  if (Host::SkeletonAnimation* skl = SklAnim()) skl->SetTimeScale(scale);
}

// Label and window slot are filled independently, so either may be absent and Init still goes on
// to the base class.
bool CowboyUIView::Init() {
  Host::GameObject* go = m_Owner.Actor() != nullptr ? m_Owner.Actor()->Go_Actor() : nullptr;
  if (go != nullptr) {
    if (Host::Transform* tag = go->GetTransform().Find("Text_Name")) {
      if (auto* text = tag->GetGameObject().GetComponent<Host::TextMesh>()) text->SetText(m_Owner.GamePlayerData().name());
      // The name shows only above the local player's own cowboy.
      tag->GetGameObject().SetActive(m_Owner.IsMainPlayer());
    }
  }
  if (ICowboyUI_Window* ui = m_Owner.World().CowboyUI()) {
    if (ICowboyPlayerUI* slot = ui->GetPyUI(m_Owner.UIId())) {
      slot->SetGyd(m_Owner.GamePlayerData());
      // Life gets its bar only here, when a slot exists for this UIId.
      m_Owner.Life().SetBar(slot);
    }
  }
  return CNodeBehaviour::Init();
}

}  // namespace Corvane::Cowboy
