#pragma once
#include "framework/CorvaneModule.h"

namespace Corvane {

// The effect module; its component's only service is the device vibration.
class EffectManager : public CorvaneModule {
 public:
  void Update(float, float) override {}
};

}  // namespace Corvane
