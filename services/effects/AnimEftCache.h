/*
 * Pools copies of one skeletal effect asset: a copy is taken, played, and given back by the base
 * node's handler on Evt_Finish.
 */
#pragma once
#include <string_view>

#include "services/GameConstant.h"
#include "services/effects/AnimEftShow.h"
#include "services/effects/EftPoolNode.h"

namespace Corvane {

class AnimEftCache : public EftPoolNode<AnimEftShow> {
 public:
  AnimEftCache(int32_t assetId, Host::GameObject& parent, uint32_t initialCapacity, uint32_t extendNub)
      : EftPoolNode(GameConstant::Instance().Str_AnimEftCache, assetId, parent, initialCapacity, extendNub) {}

  AnimEftShow* PlayEftShow(Host::Vector3 position, std::string_view animation) {
    AnimEftShow* show = Spawn();
    // The return handler is already attached, so even a finish raised during Evt_Start brings the
    // copy back.
    show->PlayEft(position, animation);
    return show;
  }
};

}  // namespace Corvane
