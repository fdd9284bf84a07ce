#pragma once
// The root of the main-menu scene: placed in front of the main camera, with the
// menu background (asset 3002) made under its background object when entered.
#include "platform/host/scene/GameObject.h"
#include "services/scene/SceneBase.h"

namespace Corvane {

class MainMenuScene : public SceneBase {
 public:
  static constexpr int BackgroundAssetId = 3002;

  bool Init() override;
  void OnEnter() override;
  // Destroys its own scene object.
  void OnLeave() override;
  Host::GameObject* BackGround() const { return m_go_backGround; }
  void ResetBackGround();

 private:
  Host::GameObject* m_go_mainmenuscene = nullptr;
  Host::GameObject* m_go_backGround = nullptr;
};

}  // namespace Corvane
