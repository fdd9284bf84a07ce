/*
 * Drives skeleton graphics of the interface: the base class finds the graphic, loads its asset and
 * plays animations by name, and the subclasses add their own timing. Repeating animations are
 * routines owned by the component, so disabling it stops them. Separate tracks let two animations
 * run on one skeleton at once.
 */
#include "ui/effects/SkeletonUIAnim.h"

#include <algorithm>

#include "framework/Rnd.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/common/GameCommon.h"
#include "services/effects/PtcEftShow_AutoDel.h"
#include "services/scene/SceneObjectUtility.h"

namespace Corvane {

namespace {
Host::RoutineRunner& Routines() { return Host::Engine::Current().Routines(); }
}  // namespace

Host::SkeletonGraphic* SkeletonUIAnim::SklAnim() {
  // Looked up on first use and again whenever the handle has become empty.
  if (!m_SklAnim) m_SklAnim = GetGameObject().GetComponent<Host::SkeletonGraphic>();
  return m_SklAnim.Get();
}

bool SkeletonUIAnim::InitSkl(int picId) {
  auto data = GameCommon::Instance().GetSklDataAsset(picId);
  Host::SkeletonGraphic* g = SklAnim();
  // Both checks come before any change, so a failed load leaves the current skeleton showing.
  if (!data || g == nullptr) return false;
  g->SetSkeletonData(data);
  g->Initialize();
  return true;
}

Host::RoutineId SkeletonUIAnim::StartRoutine(Host::Routine routine) { return Routines().Start(std::move(routine), this); }

void SkeletonUIAnim::Awake() {
  if (SkeletonId != 0) InitSkl(SkeletonId);
}

void SkeletonUIAnim::OnDisable() { Routines().StopAll(*this); }

bool SkeletonUIAnim::PlayOnce(int track, const char* name, bool loop) {
  Host::SkeletonGraphic* g = SklAnim();
  // A missing graphic, an unready skeleton or an unknown name leaves the tracks as they are.
  if (g == nullptr || !g->Valid() || g->GetSkeletonData()->FindAnimation(name) == nullptr) return false;
  g->State().SetAnimation(track, name, loop);
  return true;
}

// The name is taken by value because the routine's frame must own it across the waits.
Host::Routine OcaUIAnim::Play(std::string name, int track) {
  for (;;) {
    co_await Host::WaitForSeconds{Rnd::Range(MinTm, MaxTm)};
    PlayOnce(track, name.c_str());
  }
}

Host::TrackEntry* Guide_Cat::Appear() {
  Host::SkeletonGraphic* g = SklAnim();
  if (g == nullptr || !g->Valid()) return nullptr;
  Host::TrackEntry& entry = g->State().SetAnimation(0, Str_Chuxian, false);
  // Queued behind the appearance on the same track, so the idle loop begins when that one ends.
  g->State().AddAnimation(0, Str_Daiji2, true);
  g->SetTimeScale(0.5f);
  return &entry;
}

void Guide_Cat::Hide() {
  Host::SkeletonGraphic* g = SklAnim();
  if (g == nullptr || !g->Valid()) return;
  g->State().SetAnimation(0, Str_Chuxian, false);
  // Applies the pose at time zero before the time scale of 0 freezes it. Appear sets the scale to
  // 0.5 and so releases the hold.
  g->Advance(0.0f);
  g->SetTimeScale(0.0f);
}

void Guide_Cat::Talk() { PlayOnce(1, Str_Daiji1); }
void Guide_Cat::DisAppear() { PlayOnce(0, Str_TuiChang); }

void LoadingCatAnim::Start() {
  // The two routines draw their waits independently and use tracks 0 and 1, so neither interrupts
  // the other.
  StartRoutine(Eye_Action());
  StartRoutine(WeiBa_Action());
}

Host::Routine LoadingCatAnim::Eye_Action() {
  for (;;) {
    PlayOnce(0, "2");
    co_await Host::WaitForSeconds{Rnd::Range(TmWaitMin, TmWaitMax)};
  }
}

Host::Routine LoadingCatAnim::WeiBa_Action() {
  for (;;) {
    co_await Host::WaitForSeconds{Rnd::Range(TmWaitMin, TmWaitMax)};
    PlayOnce(1, "1");
  }
}

void LoadingCatAnim::StartAction(int track, const char* name, bool loop) { PlayOnce(track, name, loop); }

void LoadingCatAnim::SetV3Percent(float t) {
  if (!m_RectTransform) m_RectTransform = GetGameObject().GetComponent<Host::RectTransform>();
  Host::RectTransform* rect = m_RectTransform.Get();
  if (rect == nullptr) return;
  t = std::clamp(t, 0.0f, 1.0f);
  // For t = 0.25 the x is -450 + 0.25 * 900 = -225, and y stays at -370.
  rect->SetAnchoredPosition(Host::Vector2::Lerp(m_V3_Left, m_V3_Right, t));
}

void YinghuaAnim::Start() {
  if (Host::Transform* t = GetTransform().Find(Splash1)) m_ptc1 = &t->GetGameObject();
  if (Host::Transform* t = GetTransform().Find(Splash2)) m_ptc2 = &t->GetGameObject();
  // The two splash objects serve as templates: they stay hidden, and OnEvent shows copies of them.
  if (m_ptc1) m_ptc1->SetActive(false);
  if (m_ptc2) m_ptc2->SetActive(false);
  Host::SkeletonGraphic* g = SklAnim();
  if (g != nullptr && g->Valid()) {
    g->State().Event = [this](Host::TrackEntry&, const Host::SkeletonEvent& e) { OnEvent(e); };
    m_Listening = true;
  }
  PlayOnce(0, "1", true);
  StartRoutine(Later());
}

Host::Routine YinghuaAnim::Later() {
  co_await Host::WaitForSeconds{10.0f};
  PlayOnce(1, "2", true);
}

void YinghuaAnim::OnEvent(const Host::SkeletonEvent& e) {
  // An event value of 1 picks the first splash and any other value the second.
  Host::GameObject* splash = e.intValue == 1 ? m_ptc1.Get() : m_ptc2.Get();
  if (splash == nullptr) return;
  Host::GameObject& copy = SceneObjectUtility::CreateSceneObject(*splash, &GetGameObject());
  copy.GetTransform().SetPosition(splash->GetTransform().Position());
  copy.SetActive(true);
  if (auto* show = copy.GetComponent<PtcEftShow_AutoDel>()) show->PlayEft();
}

void YinghuaAnim::OnDestroy() {
  // The event callback captures this, so it must not outlive the component. The flag limits the
  // clearing to a callback that Start has set.
  if (!m_Listening) return;
  if (Host::SkeletonGraphic* g = SklAnim(); g != nullptr && g->Valid()) g->State().Event = nullptr;
  m_Listening = false;
}

}  // namespace Corvane
