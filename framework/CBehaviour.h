#pragma once
#include "framework/IBehaviour.h"

namespace Corvane {

// A behaviour whose phases do nothing and report success.
class CBehaviour : public IBehaviour {
 public:
  int32_t Priority() const override { return 0; }
  bool BeforeInit() override { return true; }
  bool Init() override { return true; }
  bool AfterInit() override { return true; }
  bool BeforeShut() override { return true; }
  bool Shut() override { return true; }
  bool AfterShut() override { return true; }
  void Update(float, float) override {}
};

}  // namespace Corvane
