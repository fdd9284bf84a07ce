#pragma once
// Base of the games' maps: the empty scene object "GameScene" under which a game
// builds its scenery, made on Init and destroyed on Shut.
#include "framework/CNodeBehaviour.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"

namespace Corvane {

class World_Map : public CNodeBehaviour {
 public:
  bool Init() override;
  bool Shut() override;
  Host::GameObject* Go_MainScene() const { return m_Go_MainScene.Get(); }

 protected:
  Host::Handle<Host::GameObject> m_Go_MainScene;
};

}  // namespace Corvane
