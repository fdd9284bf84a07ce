#pragma once
// Camp and skin helpers of the worlds.
#include <cstdint>

#include "platform/host/math/Color.h"

namespace Host {
class SkeletonAnimation;
}

namespace Corvane {

class LockStepPlayer;
class Skin_Table;
class WorldBase;

class WorldCommon {
 public:
  static WorldCommon& Instance();

  // Red for camp 0, blue for camp 1, yellow otherwise.
  Host::Color GetCampColor(int camp) const;
  // The skeleton asset of a skin: its anim_id item 1 for camp 1, else item 0. A skin
  // without a row, or without that item, has none (-1).
  int32_t GetAssetIdBySkinId(const Skin_Table& table, int skinId, int camp) const;
  // The skeleton asset a player shows: the variant of its camp when both players
  // carry the same skin, variant 0 otherwise. An unknown skin falls back to
  // defaultSkin (logged), so a player never shows without a skeleton.
  int32_t SkinAssetFor(const WorldBase& world, const LockStepPlayer& player, const Skin_Table& table,
                       int defaultSkin) const;
  // Loads the skeleton data of the player's skin (the variant of its camp when both
  // players carry the same skin, variant 0 otherwise) and gives it to the
  // component, which starts afresh. False, and the component left as it was, when
  // the skin has no such variant or its asset is no skeleton data. The first form
  // reads the skin table the table manager holds; an asset id missing from the
  // asset table throws the resource module's error.
  bool InitSkin(const WorldBase& world, const LockStepPlayer& player, Host::SkeletonAnimation& anim) const;
  bool InitSkin(const WorldBase& world, const LockStepPlayer& player, Host::SkeletonAnimation& anim,
                const Skin_Table& table) const;
};

}  // namespace Corvane
