/*
 * Plays a skeleton animation on a canvas graphic. The data is shared, while each component owns
 * its animation state, built by Initialize and moved on by Update through Advance.
 */
#include "platform/host/ui/SkeletonGraphic.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

// The state is left out, so a copy starts without tracks and gets its own state in Awake.
std::unique_ptr<Component> SkeletonGraphic::Clone() const {
  auto copy = std::make_unique<SkeletonGraphic>();
  copy->SetEnabled(Enabled());
  copy->SetColor(GetColor());
  copy->SetRaycastTarget(RaycastTarget());
  copy->m_Data = m_Data;
  copy->m_Skin = m_Skin;
  copy->m_TimeScale = m_TimeScale;
  return copy;
}

void SkeletonGraphic::Awake() {
  if (m_Data && !m_State) {
    // Initialize resets skin and time scale, so values set before waking or carried over by Clone
    // are saved here and put back afterwards.
    const std::string skin = m_Skin;
    const float scale = m_TimeScale;
    Initialize();
    if (!skin.empty()) SetSkin(skin);
    m_TimeScale = scale;
  }
}

void SkeletonGraphic::Initialize() {
  m_TimeScale = 1.0f;
  if (!m_Data) {
    m_State.reset();
    m_Skin.clear();
    return;
  }
  m_State = std::make_unique<AnimationState>(m_Data);
  // The first listed skin is the default one.
  m_Skin = m_Data->skins.empty() ? "default" : m_Data->skins.front();
}

AnimationState& SkeletonGraphic::State() {
  if (!m_State) throw HostException("skeleton graphic on '" + GetGameObject().Name() + "' has no skeleton data");
  return *m_State;
}

bool SkeletonGraphic::SetSkin(std::string_view name) {
  // An unknown name leaves the current skin in place.
  if (!m_Data || !m_Data->HasSkin(name)) return false;
  m_Skin = std::string(name);
  return true;
}

void SkeletonGraphic::Advance(float dt) {
  // Without a state this does nothing, so a graphic with no data can still be updated.
  if (m_State) m_State->Update(dt * m_TimeScale);
}

void SkeletonGraphic::Update() { Advance(GetGameObject().Graph().GetEngine().GetTime().DeltaTime()); }

}  // namespace Host
