#pragma once
// A skeletal animation on a scene object: the skeleton data it shows, its skin,
// its animation state (tracks), a time scale, a horizontal flip and bones that
// code may turn. It advances by the rendered (scaled) frame time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/present/AnimationState.h"
#include "platform/host/scene/Component.h"
#include "platform/host/assets/SkeletonData.h"
#include "platform/host/math/Vector3.h"

namespace Host {

class SkeletonAnimation final : public Component {
 public:
  // The copy shows the same skeleton, skin, bone turns and settings, from a fresh
  // animation state (no tracks playing).
  std::unique_ptr<Component> Clone() const override;

  struct Bone {
    std::string name;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, set by code
  };

  // Shows this skeleton: a fresh animation state, the default skin, setup bones.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return m_Data; }
  bool Valid() const { return m_State != nullptr; }
  // HostException when no skeleton data is set.
  AnimationState& State();

  // False (and nothing changes) when the skeleton has no skin of that name.
  bool SetSkin(std::string_view name);
  const std::string& Skin() const { return m_Skin; }

  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) { m_TimeScale = scale; }
  float ScaleX() const { return m_ScaleX; }
  void SetScaleX(float scale) { m_ScaleX = scale; }
  // The drawing order among renderers (higher draws later).
  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

  Bone* FindBone(std::string_view name);
  // The bone's position in the world, through the object's transform and flip.
  Vector3 BoneWorldPosition(const Bone& bone) const;

  // Advances the state by dt seconds times the time scale (Update does it with
  // the frame time; callers use 0 to show a pose at once).
  void Advance(float dt);

 protected:
  void Update() override;

 private:
  std::shared_ptr<const SkeletonData> m_Data;
  std::unique_ptr<AnimationState> m_State;
  std::string m_Skin;
  std::vector<Bone> m_Bones;
  float m_TimeScale = 1.0f;
  float m_ScaleX = 1.0f;
  int m_SortingOrder = 0;
};

}  // namespace Host
