/*
 * Drives the arena's visible parts: score digits, frame tint and warning, and the fish tank's
 * animation tracks. Renderers and animators are looked up on the component's own object at first
 * use and cached, while clones start with empty caches. Register ties the component names used in
 * templates to these types and reads the frame's tint from the template fields.
 */
#include "games/pingpong/PingPong_Scenery.h"

#include "lockstep/PresentSafely.h"
#include "platform/host/present/Animator.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/JsonFields.h"

namespace Corvane::PingPong {

// A score digit.

std::unique_ptr<Host::Component> ScoreAnim::Clone() const {
  // The sprite table is not copied, so a clone shows no digits until SetSprites is called on it.
  auto copy = std::make_unique<ScoreAnim>();
  copy->SetEnabled(Enabled());
  return copy;
}

Host::SpriteRenderer* ScoreAnim::Sp_Nub() {
  // Covers both the first call and a renderer that has since been destroyed; the result can still
  // be null if the object has none.
  if (!Host::IsAlive(m_Sp_Nub)) m_Sp_Nub = GetGameObject().GetComponent<Host::SpriteRenderer>();
  return m_Sp_Nub;
}

void ScoreAnim::SetActive(bool active) { GetGameObject().SetActive(active); }

void ScoreAnim::SetNub(int digit) {
  // Guards the table index as well as a digit whose sprites have not been set.
  if (digit < 0 || digit > 9 || m_Sprites == nullptr) return;
  if (Host::SpriteRenderer* sprite = Sp_Nub()) sprite->SetSprite((*m_Sprites)[static_cast<std::size_t>(digit)]);
}

// The frame.

std::unique_ptr<Host::Component> BianKuangAnim::Clone() const {
  auto copy = std::make_unique<BianKuangAnim>();
  copy->SetEnabled(Enabled());
  // The tint is template data and has to survive cloning; the cached pointers belong to the source
  // object and are left out.
  copy->m_Color_Tint = m_Color_Tint;
  return copy;
}

Host::SpriteRenderer* BianKuangAnim::SpKuang() {
  if (!Host::IsAlive(m_Sp_Kuang)) m_Sp_Kuang = GetGameObject().GetComponent<Host::SpriteRenderer>();
  return m_Sp_Kuang;
}

Host::Animator* BianKuangAnim::Ator() {
  if (!Host::IsAlive(m_Ator)) m_Ator = GetGameObject().GetComponent<Host::Animator>();
  return m_Ator;
}

void BianKuangAnim::Update() {
  // Written on each update, so a changed tint shows without a further call.
  if (Host::SpriteRenderer* sprite = SpKuang()) sprite->GetMaterial().SetColor("_Color", m_Color_Tint);
}

void BianKuangAnim::TipAnim(bool on) {
  if (Host::Animator* ator = Ator()) ator->SetBool("Tip", on);
}

// The fish tank.

std::unique_ptr<Host::Component> YuChangAnim::Clone() const {
  auto copy = std::make_unique<YuChangAnim>();
  copy->SetEnabled(Enabled());
  return copy;
}

namespace {
void PlayTrack(Host::SkeletonAnimation* skl, int track, std::string_view name, bool loop) {
  if (skl == nullptr || !skl->GetSkeletonData() || skl->GetSkeletonData()->FindAnimation(name) == nullptr) return;
  PresentSafely("YuChangAnim", [&] { skl->State().SetAnimation(track, name, loop); });
}
}  // namespace

// Separate tracks let the three loops run side by side; on a single track each would replace the
// one before.
void YuChangAnim::StartYuGangAnim() {
  PlayTrack(SklAnim(), 0, Str_Default, true);
  PlayTrack(SklAnim(), 1, Str_Shenlang, true);
  PlayTrack(SklAnim(), 2, Str_Yu, true);
}

// Track 3 is not used by the loops, so the light plays once over them without stopping them.
void YuChangAnim::FlowLightAnim(bool camp) { PlayTrack(SklAnim(), 3, camp ? Str_flow1 : Str_flow2, false); }

void PingPongComponents::Register(Host::ComponentRegistry& registry) {
  registry.Register<ScoreAnim>("ScoreAnim");
  registry.Register<YuChangAnim>("YuChangAnim");
  registry.Register<BianKuangAnim>("BianKuangAnim", [](BianKuangAnim& b, const Host::JsonFields& f) {
    f.AllowOnly({"Color_Tint"});
    // The current tint is passed as the fallback, which is white for a new component.
    b.m_Color_Tint = f.Colour("Color_Tint", b.m_Color_Tint);
  });
}

}  // namespace Corvane::PingPong
