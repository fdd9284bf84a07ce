#pragma once
// The legacy animation component: named clips, each with a state of its own
// (speed and normalized time) that code sets and plays. Headless nothing moves
// unless the speed says so: a playing state advances by speed × frame time.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/scene/Component.h"

namespace Host {

struct AnimationClipState {
  std::string name;
  float length = 1.0f;          // seconds
  float speed = 1.0f;
  float normalizedTime = 0.0f;  // 0..1 of the clip
  bool playing = false;
};

class Animation final : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Animation>(*this); }

  void AddClip(std::string name, float length = 1.0f);
  // The state of the clip, or none when the component has no clip of that name.
  AnimationClipState* operator[](std::string_view name);
  // Plays the clip from its state's time; false when there is no such clip.
  bool Play(std::string_view name);
  const std::string& Current() const { return m_Current; }
  int PlayCount() const { return m_Plays; }

 protected:
  void Update() override;

 private:
  std::map<std::string, AnimationClipState, std::less<>> m_States;
  std::string m_Current;
  int m_Plays = 0;
};

}  // namespace Host
