#pragma once
// The framework module that goes with the scene component; it has no behaviour.
#include "framework/CorvaneModule.h"

namespace Corvane {

class SceneManager : public CorvaneModule {
 public:
  void Update(float, float) override {}
};

}  // namespace Corvane
