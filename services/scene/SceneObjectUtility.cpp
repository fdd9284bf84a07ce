/*
 * Creates scene objects from an asset id, a template, a live object or nothing. The asset id form
 * loads the template and passes it on, and both copying forms end in one placing step that sets
 * name, parent, scale and position.
 */
#include "services/scene/SceneObjectUtility.h"

#include "framework/CorvaneException.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane {

Host::GameObject& SceneObjectUtility::CreateSceneObject(int assetId, Host::GameObject* parent) {
  auto tmpl = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(assetId);
  if (!tmpl) throw CorvaneException("CreateSceneObject error dont find :" + std::to_string(assetId));
  return CreateSceneObject(*tmpl, parent);
}

Host::GameObject& SceneObjectUtility::Place(Host::GameObject& object, const std::string& name, Host::GameObject* parent) {
  object.SetName(name);
  // Parent first: keeping the world pose changes the local scale and position, which are then
  // overwritten. With no parent this step is skipped and the rest still applies.
  if (parent) object.GetTransform().SetParent(&parent->GetTransform(), true);
  object.GetTransform().SetLocalScale(Host::Vector3(1.0f, 1.0f, 1.0f));
  object.GetTransform().SetLocalPosition(Host::Vector3(0.0f, 0.0f, 0.0f));
  return object;
}

Host::GameObject& SceneObjectUtility::CreateSceneObject(const Host::GameObjectTemplate& tmpl, Host::GameObject* parent) {
  return Place(tmpl.Instantiate(nullptr), tmpl.Root().name, parent);
}

Host::GameObject& SceneObjectUtility::CreateSceneObject(const Host::GameObject& original, Host::GameObject* parent) {
  return Place(Host::GameObject::Instantiate(original), original.Name(), parent);
}

Host::GameObject& SceneObjectUtility::CreateSceneObject(Host::GameObject* parent) {
  Host::GameObject& object = Host::GameObject::Create();
  // No reset follows, so the new object keeps its world pose instead of moving to the parent's
  // origin.
  if (parent) object.GetTransform().SetParent(&parent->GetTransform(), true);
  return object;
}

}  // namespace Corvane
