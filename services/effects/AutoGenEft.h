#pragma once
// Base of the games' periodic effect generators, which call GenAct on their own
// schedule.
#include "platform/host/scene/Component.h"

namespace Corvane {

class AutoGenEft : public Host::Component {
 public:
  virtual void GenAct() {}
};

}  // namespace Corvane
