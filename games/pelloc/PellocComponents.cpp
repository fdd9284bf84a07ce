#include "games/pelloc/PellocComponents.h"

#include <memory>

#include "framework/Rnd.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_Pelloc_Guide.h"
#include "lockstep/EWold_State.h"
#include "lockstep/GamePlayer.h"
#include "lockstep/PresentSafely.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/JsonFields.h"

namespace Corvane::Pelloc {
namespace {

float FrameSeconds() { return Host::Engine::Current().GetTime().DeltaTime(); }

Host::TrackEntry* Loop(SkeletonAnim& anim, int track, const char* name, float timeScale) {
  Host::SkeletonAnimation* skl = anim.SklAnim();
  if (skl == nullptr || !skl->Valid()) return nullptr;
  Host::TrackEntry* entry = nullptr;
  PresentSafely("Scenery", [&] {
    entry = &skl->State().SetAnimation(track, name, true);
    entry->SetTimeScale(timeScale);
  });
  return entry;
}

void Once(SkeletonAnim& anim, int track, const char* name) {
  Host::SkeletonAnimation* skl = anim.SklAnim();
  if (skl == nullptr || !skl->Valid()) return;
  PresentSafely("Scenery", [&] { skl->State().SetAnimation(track, name, false); });
}

void SetTrackScale(SkeletonAnim& anim, int track, float scale) {
  Host::SkeletonAnimation* skl = anim.SklAnim();
  if (skl == nullptr || !skl->Valid()) return;
  PresentSafely("Scenery", [&] {
    if (Host::TrackEntry* entry = skl->State().GetCurrent(track)) entry->SetTimeScale(scale);
  });
}

}  // namespace

bool SceneryWait::Step(float seconds, float min, float max) {
  left -= seconds;
  if (left > 0.0f) return false;
  left = Rnd::Range(min, max);
  return true;
}

void ChuanAnim::Start() { Loop(*this, 0, Str_Chuan, 1.0f); }

void HaiDaoAnim::Start() {
  Loop(*this, 0, Str_Chuan, TmMin_Jy_Chuan);
  Loop(*this, 1, Str_JingYu, TmMax_Jy_Chuan);
  Loop(*this, 2, Str_Guanmu, 0.06f);
  Loop(*this, 3, Str_JianZhu, 0.05f);
  Loop(*this, 4, Str_Shan, 0.08f);
  Loop(*this, 5, Str_Shu, 0.07f);
  m_WaitChuan.left = Rnd::Range(TmWaitMin_Jy_Chuan, TmWaitMax_Jy_Chuan);
  m_WaitJingYu.left = Rnd::Range(TmWaitMin_Jy_Chuan, TmWaitMax_Jy_Chuan);
  m_Started = true;
}

void HaiDaoAnim::Update() {
  if (!m_Started) return;
  const float dt = FrameSeconds();
  if (m_WaitChuan.Step(dt, TmWaitMin_Jy_Chuan, TmWaitMax_Jy_Chuan))
    SetTrackScale(*this, 0, Rnd::Range(TmMin_Jy_Chuan, TmMax_Jy_Chuan));
  if (m_WaitJingYu.Step(dt, TmWaitMin_Jy_Chuan, TmWaitMax_Jy_Chuan))
    SetTrackScale(*this, 1, Rnd::Range(TmMin_Jy_Chuan, TmMax_Jy_Chuan));
}

void JingyuAnim::Start() {
  m_Wait.left = Rnd::Range(TmWaitMin, TmWaitMax);
  m_Started = true;
}

void JingyuAnim::Update() {
  if (m_Started && m_Wait.Step(FrameSeconds(), TmWaitMin, TmWaitMax)) Once(*this, 1, Str_PengShui);
}

void KuLouAnim::Start() {
  Once(*this, 0, Str_Chuan);
  m_Wait.left = Rnd::Range(2.0f, 4.0f);
  m_Started = true;
}

void KuLouAnim::Update() {
  if (m_Started && m_Wait.Step(FrameSeconds(), 2.0f, 4.0f)) Once(*this, 0, Str_Chuan);
}

float RndMoveX::GetRndX() const { return Rnd::Range(-Move_X, Move_X); }
float RndMoveX::GetRndTime() const { return Time_Start + Rnd::Range(0.0f, Time_Rd); }

void RndMoveX::Start() {
  V3_Mid = GetGameObject().GetTransform().Position();
  MoveAction();
}

void RndMoveX::MoveAction() {
  m_FromX = GetGameObject().GetTransform().Position().x;
  m_ToX = V3_Mid.x + GetRndX();
  m_Duration = GetRndTime();
  m_Elapsed = 0.0f;
}

void RndMoveX::Update() {
  m_Elapsed += FrameSeconds();
  const float t = m_Duration > 0.0f ? std::min(m_Elapsed / m_Duration, 1.0f) : 1.0f;
  Host::Transform& tr = GetGameObject().GetTransform();
  Host::Vector3 p = tr.Position();
  p.x = m_FromX + (m_ToX - m_FromX) * t;
  tr.SetPosition(p);
  if (t >= 1.0f) MoveAction();
}

void PellocComponents::RegisterWorlds() {
  GamePlayer::RegisterWorld(EWold_Pelloc, [] { return std::make_unique<World_Pelloc>(); });
  GamePlayer::RegisterWorld(EWold_Pelloc_Guide, [] { return std::make_unique<World_Pelloc_Guide>(); });
  GamePlayer::RegisterWorld(EWold_Pelloc_Anim, [] { return std::make_unique<World_Pelloc_Anim>(); });
}

void PellocComponents::Register(Host::ComponentRegistry& registry) {
  RegisterWorlds();
  registry.Register<ChuanAnim>("ChuanAnim");
  registry.Register<HaiDaoAnim>("HaiDaoAnim");
  registry.Register<JingyuAnim>("JingyuAnim");
  registry.Register<KuLouAnim>("KuLouAnim");
  registry.Register<CatAckView>("CatAckView", [](CatAckView& v, const Host::JsonFields& f) {
    f.AllowOnly({"Ack_Dist", "Ack_Dg"});
    v.Ack_Dist = f.Float("Ack_Dist", 1.5f);
    v.Ack_Dg = f.Float("Ack_Dg", 30.0f);
  });
  registry.Register<RndMoveX>("RndMoveX", [](RndMoveX& m, const Host::JsonFields& f) {
    f.AllowOnly({"Move_X", "Time_Start", "Time_Rd"});
    m.Move_X = f.Float("Move_X", 0.5f);
    m.Time_Start = f.Float("Time_Start", 2.0f);
    m.Time_Rd = f.Float("Time_Rd", 1.0f);
  });
}

}  // namespace Corvane::Pelloc
