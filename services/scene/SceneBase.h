#pragma once
// Base of scene roots: a component on the root object of a host scene that
// registers itself with the scene manager when its object is created.
#include "platform/host/scene/Component.h"

namespace Corvane {

class SceneBase : public Host::Component {
 public:
  virtual bool Init() { return true; }
  virtual void OnEnter() {}
  virtual void OnLeave() {}

 protected:
  void Awake() override { Init(); }
};

}  // namespace Corvane
