/*
 * Places two scene roots in front of the main camera and registers each with the scene manager.
 * Registration happens in Init, which the base class runs from Awake, so the manager must exist
 * before a root is created. OnEnter then moves the root to where the camera is at that moment.
 */
#include "services/scene/GameScene.h"

#include "platform/host/scene/SceneGraph.h"
#include "services/camera/CameraManagerComponent.h"
#include "services/scene/HostExtension.h"
#include "services/scene/MainMenuScene.h"
#include "services/scene/SceneManagerComponent.h"
#include "services/scene/SceneObjectUtility.h"

namespace Corvane {

namespace {

// The main camera's world position plus (0, 0, 30): in front of the camera.
Host::Vector3 InFrontOfCamera(Host::Vector3 fallback) {
  ICameraLens* cam = CameraManagerComponent::Instance()->Main_Camera();
  // Without a camera the fallback is used: (0, 0, -10) gives (0, 0, 20).
  Host::Vector3 p = cam ? cam->Position() : fallback;
  return {p.x, p.y, p.z + 30.0f};
}

// The children are not destroyed: they keep their world pose and go on without a parent. Taking
// the last one each time needs no index that shifts.
void DetachChildren(Host::GameObject* object) {
  if (!object) return;
  auto& t = object->GetTransform();
  while (t.ChildCount() > 0) t.GetChild(t.ChildCount() - 1).SetParent(nullptr, true);
}

}  // namespace

bool GameScene::Init() {
  m_go_mainscene = &GetGameObject();
  m_go_backGround = HostExtension::FindChild(GetGameObject(), "BackGround");
  SceneManagerComponent::Instance()->AddScene(this);
  return true;
}

void GameScene::OnEnter() { GetTransform().SetPosition(InFrontOfCamera({0, 0, -10})); }

void GameScene::ResetBackGround() { DetachChildren(m_go_backGround); }

bool MainMenuScene::Init() {
  m_go_mainmenuscene = &GetGameObject();
  m_go_backGround = HostExtension::FindChild(GetGameObject(), "BackGround");
  // A local position, equal to the world one while the root has no parent; OnEnter sets the world
  // position.
  GetTransform().SetLocalPosition(InFrontOfCamera({0, 0, -10}));
  SceneManagerComponent::Instance()->AddScene(this);
  return true;
}

void MainMenuScene::OnEnter() {
  GetTransform().SetPosition(InFrontOfCamera({0, 0, -10}));
  SceneObjectUtility::CreateSceneObject(BackgroundAssetId, m_go_backGround);
}

void MainMenuScene::OnLeave() { GetGameObject().Graph().Destroy(GetGameObject()); }

void MainMenuScene::ResetBackGround() { DetachChildren(m_go_backGround); }

}  // namespace Corvane
