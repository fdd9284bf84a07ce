#pragma once
// The arena's scenery components: the score digits, the frame with its warning
// flash and the fish tank. They only change what is shown and run on rendered
// frames, never inside the frame turns.
#include <array>
#include <memory>
#include <string_view>

#include "platform/host/assets/Sprite.h"
#include "platform/host/math/Color.h"
#include "platform/host/scene/Component.h"
#include "services/effects/SkeletonAnim.h"

namespace Host {
class Animator;
class ComponentRegistry;
class SpriteRenderer;
}  // namespace Host

namespace Corvane::PingPong {

// One digit of a score slot.
class ScoreAnim : public Host::Component {
 public:
  using Sprites = std::array<std::shared_ptr<Host::Sprite>, 10>;

  std::unique_ptr<Host::Component> Clone() const override;
  void SetActive(bool active);
  // Shows the digit's sprite; a value outside 0 to 9 leaves it as it is.
  void SetNub(int digit);
  // The digit sprites 0 to 9, loaded once by the slot.
  void SetSprites(const Sprites* sprites) { m_Sprites = sprites; }
  Host::SpriteRenderer* Sp_Nub();

 private:
  Host::SpriteRenderer* m_Sp_Nub = nullptr;
  const Sprites* m_Sprites = nullptr;
};

// The frame around the field: its colour tint every rendered frame and the "Tip"
// warning after a goal.
class BianKuangAnim : public Host::Component {
 public:
  Host::Color m_Color_Tint{1, 1, 1, 1};

  std::unique_ptr<Host::Component> Clone() const override;
  void Update() override;
  void TipAnim(bool on);

 private:
  Host::SpriteRenderer* SpKuang();
  Host::Animator* Ator();
  Host::SpriteRenderer* m_Sp_Kuang = nullptr;
  Host::Animator* m_Ator = nullptr;
};

// The fish tank behind the field: three looping tracks, and a light run after a goal.
class YuChangAnim : public SkeletonAnim {
 public:
  static constexpr std::string_view Str_Default = "default";
  static constexpr std::string_view Str_Shenlang = "shenlang";
  static constexpr std::string_view Str_Yu = "yu";
  static constexpr std::string_view Str_flow1 = "flow_1";
  static constexpr std::string_view Str_flow2 = "flow_2";

  std::unique_ptr<Host::Component> Clone() const override;
  void Start() override { StartYuGangAnim(); }
  void StartYuGangAnim();
  // "flow_1" for camp 1 (true), "flow_2" for camp 0.
  void FlowLightAnim(bool camp);
};

// The game's components that its templates name.
struct PingPongComponents {
  static void Register(Host::ComponentRegistry& registry);
};

}  // namespace Corvane::PingPong
