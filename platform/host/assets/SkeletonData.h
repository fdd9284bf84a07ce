#pragma once
// Skeleton data (type "SkeletonData"): a skeleton's animations with their durations and
// timed events, and its skins. Skeletal animation components read it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/assets/Asset.h"

namespace Host {

struct SkeletonEvent {
  std::string name;
  float time = 0.0f;  // seconds into the animation
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

struct SkeletonAnimationInfo {
  std::string name;
  float duration = 0.0f;
  std::vector<SkeletonEvent> events;  // in time order
};

struct SkeletonBone {
  std::string name;
  float x = 0.0f;  // setup pose, skeleton space
  float y = 0.0f;
  float rotation = 0.0f;  // degrees
};

class SkeletonData final : public AssetOf<SkeletonData> {
 public:
  // Length of an animation that the content names without a duration.
  static constexpr float kDefaultDuration = 1.0f;

  std::vector<SkeletonAnimationInfo> animations;
  std::vector<std::string> skins;  // "default" first when present
  std::vector<SkeletonBone> bones;

  const SkeletonAnimationInfo* FindAnimation(std::string_view name) const {
    for (const auto& a : animations)
      if (a.name == name) return &a;
    return nullptr;
  }
  const SkeletonBone* FindBone(std::string_view name) const {
    for (const auto& b : bones)
      if (b.name == name) return &b;
    return nullptr;
  }
  bool HasSkin(std::string_view name) const {
    for (const auto& s : skins)
      if (s == name) return true;
    return false;
  }
};

}  // namespace Host
