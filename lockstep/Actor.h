#pragma once
// Base of the games' moving pieces: a node showing one scene object, which goes with
// the actor when it shuts.
#include "framework/CNodeBehaviour.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"

namespace Corvane {

class Actor : public CNodeBehaviour {
 public:
  bool Shut() override;

  Host::GameObject* Go_Actor() const { return m_Go_Actor.Get(); }
  void SetGo_Actor(Host::GameObject* go) { m_Go_Actor = Host::Handle<Host::GameObject>(go); }
  // The scene object's transform; none without a live scene object.
  Host::Transform* transform() const;

 protected:
  Host::Handle<Host::GameObject> m_Go_Actor;
};

}  // namespace Corvane
