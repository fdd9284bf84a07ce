#pragma once
// The module of keyed settings. The setting component registers it; nothing in the
// client stores keyed settings yet, so it holds no store of its own.
#include "framework/CorvaneModule.h"

namespace Corvane {

class SettingManager : public CorvaneModule {
 public:
  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
};

}  // namespace Corvane
