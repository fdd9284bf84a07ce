/*
 * Shows a cat's state on screen through its skeleton animation, its name label and its panel in
 * the head-up display. The state machine calls the Play methods, while the panel is fed by
 * callbacks that CatUIView::Init hangs on the cat's lives and energy. Missing scene objects or a
 * missing window are skipped, so the cat's logic runs without them.
 */
#include "games/pelloc/Cat_AnimView.h"

#include "games/pelloc/CatActor.h"
#include "games/pelloc/CatAttack.h"
#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_PellocConstant.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/WorldCommon.h"
#include "lockstep/windows/IPellocUI_Window.h"
#include "platform/host/assets/SkeletonData.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/TextMesh.h"
#include "platform/host/scene/GameObject.h"
#include "services/GameConstant.h"
#include "services/effects/MeshRenderer.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "services/scene/HostExtension.h"

namespace Corvane::Pelloc {

// ---- animation -------------------------------------------------------------------------

Host::SkeletonAnimation* Cat_AnimView::CatSkl() {
  // The component is searched for on first use and then kept. A failed search is not remembered,
  // so the next call tries again.
  if (m_CatSkl == nullptr)
    if (Host::GameObject* go = m_CatPlayer->CatActor().Go_Actor())
      m_CatSkl = go->GetComponentInChildren<Host::SkeletonAnimation>(true);
  return m_CatSkl;
}

bool Cat_AnimView::Init() {
  // The actor may have another object after a second Init, so the kept pointer is dropped before
  // the search.
  m_CatSkl = nullptr;
  if (Host::SkeletonAnimation* skl = CatSkl()) {
    PresentSafely("Cat skin", [&] {
      if (m_CatPlayer->IsMouse()) {
        skl->SetSkeletonData(ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::SkeletonData>(
            PellocAssets::MouseSkeleton));
      } else {
        WorldCommon::Instance().InitSkin(m_CatPlayer->World(), *m_CatPlayer, *skl);
      }
    });
  }
  return CNodeBehaviour::Init();
}

// Each call uses track 0, so a new animation replaces the running one. Nothing is reported back to
// the cat: an attack ends by EC_CatAck_Finish, not by the end of its animation.
void Cat_AnimView::Play(std::string_view animation, bool loop) {
  if (!m_CatPlayer->World().Presenting()) return;
  Host::SkeletonAnimation* skl = CatSkl();
  if (skl == nullptr || !skl->Valid()) return;
  PresentSafely("Cat animation", [&] { skl->State().SetAnimation(0, animation, loop); });
}

// ---- name label and display ------------------------------------------------------------

bool CatUIView::Init() {
  m_Label = {};
  m_TextName = nullptr;
  CatPlayer* cat = m_CatPlayer;
  World_Pelloc& world = cat->World();
  if (Host::GameObject* go = cat->CatActor().Go_Actor()) {
    // The label must be found while it is still a child of the cat, before the SetParent below
    // moves it.
    if (Host::GameObject* label = HostExtension::FindChild(*go, GameConstant::Instance().Str_Text_Name)) {
      m_Label = Host::Handle<Host::GameObject>(label);
      m_TextName = label->GetComponent<Host::TextMesh>();
      if (auto* renderer = label->GetComponent<MeshRenderer>()) renderer->SetSortingOrder(100);
      // Under the scene, so the label does not turn with the cat.
      if (World_Pelloc_Map* map = world.World_Pelloc_MapNode())
        if (map->Go_MainScene() != nullptr) label->GetTransform().SetParent(&map->Go_MainScene()->GetTransform());
      if (m_TextName != nullptr) m_TextName->SetText(cat->GamePlayerData().name());
    }
  }
  // Only the main player's cat shows its name. This comes after the label is stored, since
  // SetNameActive works on m_Label.
  SetNameActive(cat->Id() == world.MainGamePlayerId());
  IPellocUI_Window* ui = world.PellocUI();
  IPellocPlayerUI* panel = ui != nullptr ? ui->GetPyUI(cat->UIId()) : nullptr;
  // A panel exists only if there is a window, so ui is not null inside this block and in the
  // callbacks made here.
  if (panel != nullptr) {
    panel->SetGyd(cat->GamePlayerData());
    const float seconds = World_PellocConstant::Instance().T_UIKills;
    // The callback outlives this function, so it captures the panel pointer and the time by value.
    cat->Life().Evt_Set().Add([panel, seconds](int lives) { panel->SetLerpKills(lives, seconds); });
    if (cat->GamePlayerData().m_type() == GamePlayerData::Main_Player) {
      World_Pelloc* w = &world;
      // Registered at the energy value Max_Ack_Energy. If no sound channel comes back, the pitch
      // is skipped and the alert still shows.
      cat->CatAttack().Ack_Energy().AddTg(World_PellocConstant::Instance().Max_Ack_Energy, [w, ui](TrigVarInt&) {
        PresentSafely("Energy alert", [&] {
          if (ISoundChannel* channel = w->Host().PlayOneShot(PellocAssets::SoundEnergyFull)) channel->SetPitch(1.5f);
          ui->Alert_Ack();
        });
      });
      cat->CatAttack().Ack_Energy().Evt_Set().Add([ui](int energy) { ui->SetEnergy(energy); });
    }
  }
  return CNodeBehaviour::Init();
}

void CatUIView::UpdateNamePt() {
  // Only a shown label moves; showing it places it.
  if (!m_LabelShown || m_CatPlayer->CatActor().Tf() == nullptr) return;
  Host::GameObject* label = m_Label.Get();
  if (label == nullptr) return;
  // The label does not hang on the cat, so it has to be placed anew on each update, at a fixed
  // offset from the cat.
  label->GetTransform().SetPosition(m_CatPlayer->CatActor().TransformPosition() +
                                    World_PellocConstant::Instance().V3_NameDist);
}

void CatUIView::SetNameActive(bool active) {
  // The flag must be set before UpdateNamePt, which returns early for a hidden label. A label
  // shown again then appears at the cat and not where it was hidden.
  m_LabelShown = active;
  if (Host::GameObject* label = m_Label.Get()) label->SetActive(active);
  UpdateNamePt();
}

}  // namespace Corvane::Pelloc
