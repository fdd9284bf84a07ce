#pragma once
// The root of the game scene: in front of the main camera when entered.
#include "platform/host/scene/GameObject.h"
#include "services/scene/SceneBase.h"

namespace Corvane {

class GameScene : public SceneBase {
 public:
  // Remembers its object and the child "BackGround", then registers itself.
  bool Init() override;
  void OnEnter() override;
  Host::GameObject* Go_Mainscene() const { return m_go_mainscene; }
  Host::GameObject* BackGround() const { return m_go_backGround; }
  // Detaches every child of the background.
  void ResetBackGround();

 private:
  Host::GameObject* m_go_mainscene = nullptr;
  Host::GameObject* m_go_backGround = nullptr;
};

}  // namespace Corvane
