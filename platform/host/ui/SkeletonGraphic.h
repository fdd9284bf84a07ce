#pragma once
// A skeletal animation drawn by a canvas: skeleton data, skin, numbered tracks and
// a time scale, advanced by the rendered (scaled) frame time. Initialize makes a
// fresh animation state for the data it shows, after the data was replaced.
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/assets/SkeletonData.h"
#include "platform/host/present/AnimationState.h"
#include "platform/host/ui/Graphic.h"

namespace Host {

class SkeletonGraphic final : public Graphic {
 public:
  std::unique_ptr<Component> Clone() const override;
  SkeletonGraphic() = default;

  const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return m_Data; }
  // Replaces the data; the state keeps playing the old data until Initialize.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { m_Data = std::move(data); }
  // A fresh state (no tracks), the default skin, time scale 1.
  void Initialize();
  bool Valid() const { return m_State != nullptr; }
  // HostException when no skeleton data is set.
  AnimationState& State();

  bool SetSkin(std::string_view name);
  const std::string& Skin() const { return m_Skin; }
  float TimeScale() const { return m_TimeScale; }
  void SetTimeScale(float scale) { m_TimeScale = scale; }
  // Advances by dt times the time scale (0 shows a pose at once).
  void Advance(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<const SkeletonData> m_Data;
  std::unique_ptr<AnimationState> m_State;
  std::string m_Skin;
  float m_TimeScale = 1.0f;
};

}  // namespace Host
