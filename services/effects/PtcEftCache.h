#pragma once
#include "services/GameConstant.h"
#include "services/effects/EftPoolNode.h"
#include "services/effects/PtcEftShow.h"

namespace Corvane {

class PtcEftCache : public EftPoolNode<PtcEftShow> {
 public:
  PtcEftCache(int32_t assetId, Host::GameObject& parent, uint32_t initialCapacity, uint32_t extendNub)
      : EftPoolNode(GameConstant::Instance().Str_PtcEftCache, assetId, parent, initialCapacity, extendNub) {}

  // Spawns a copy and plays it at the world position; the caller must not keep it
  // past its finish.
  PtcEftShow* PlayEftShow(Host::Vector3 position) {
    PtcEftShow* show = Spawn();
    show->PlayEft(position);
    return show;
  }
};

}  // namespace Corvane
