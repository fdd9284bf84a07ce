#pragma once
// A particle show wrapped for a recycle pool. Spawning and returning leave the
// in-use flag as it is.
#include "framework/RecycleObject.h"
#include "services/effects/PtcEftShow.h"

namespace Corvane {

class PtcEftBaseRecycleObj : public RecycleObject<PtcEftShow*> {
 public:
  explicit PtcEftBaseRecycleObj(PtcEftShow* show) : RecycleObject(show) {}

  bool Init() override { return RecycleObject::Init(); }
  void Release() override {}
  void OnSpawn() override {}
  void OnUnspawn() override {}
};

}  // namespace Corvane
