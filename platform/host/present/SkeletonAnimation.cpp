/*
 * Ties a skeleton's data to an animation state, a skin and a list of bones. SetSkeletonData
 * rebuilds all three together, so m_State exists exactly when m_Data does. Advance steps the state
 * by the time it is given and leaves m_Bones untouched.
 */
#include "platform/host/present/SkeletonAnimation.h"

#include "platform/host/engine/Engine.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/engine/HostException.h"

namespace Host {

std::unique_ptr<Component> SkeletonAnimation::Clone() const {
  auto copy = std::make_unique<SkeletonAnimation>();
  copy->SetEnabled(Enabled());
  // Must come before the skin and bones are copied, since it resets both to the skeleton's
  // defaults.
  if (m_Data) copy->SetSkeletonData(m_Data);
  copy->m_Skin = m_Skin;
  copy->m_Bones = m_Bones;
  copy->m_TimeScale = m_TimeScale;
  copy->m_ScaleX = m_ScaleX;
  copy->m_SortingOrder = m_SortingOrder;
  return copy;
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  m_Data = std::move(data);
  m_Bones.clear();
  if (!m_Data) {
    m_State.reset();
    m_Skin.clear();
    return;
  }
  m_State = std::make_unique<AnimationState>(m_Data);
  m_Skin = m_Data->skins.empty() ? "default" : m_Data->skins.front();
  for (const auto& b : m_Data->bones) m_Bones.push_back({b.name, b.x, b.y, b.rotation});
}

AnimationState& SkeletonAnimation::State() {
  if (!m_State) throw HostException("skeletal animation on '" + GetGameObject().Name() + "' has no skeleton data");
  return *m_State;
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  if (!m_Data || !m_Data->HasSkin(name)) return false;
  m_Skin = std::string(name);
  return true;
}

// The pointer goes into m_Bones, so SetSkeletonData makes it invalid. The first bone of that name
// wins.
SkeletonAnimation::Bone* SkeletonAnimation::FindBone(std::string_view name) {
  for (auto& b : m_Bones)
    if (b.name == name) return &b;
  return nullptr;
}

// With a scale of -1, a bone at (2, 1) becomes (-2, 1) before the object's transform applies.
Vector3 SkeletonAnimation::BoneWorldPosition(const Bone& bone) const {
  return GetTransform().TransformPoint({bone.x * m_ScaleX, bone.y, 0.0f});
}

void SkeletonAnimation::Advance(float dt) {
  if (m_State) m_State->Update(dt * m_TimeScale);
}

void SkeletonAnimation::Update() { Advance(GetGameObject().Graph().GetEngine().GetTime().DeltaTime()); }

}  // namespace Host
