#pragma once
// Base of the games' periodic effect generators, which call GenAct on their own
// schedule.
#include "platform/host/scene/Component.h"

namespace Corvane {

class AutoGenEft : public Host::Component {
 public:
  // No settings of its own.
  std::unique_ptr<Host::Component> Clone() const override {
    auto copy = std::make_unique<AutoGenEft>();
    copy->SetEnabled(Enabled());
    return copy;
  }
  virtual void GenAct() {}
};

}  // namespace Corvane
