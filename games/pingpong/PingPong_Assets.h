#pragma once
// The game's templates by asset id, made under a parent.
#include <string>

#include "framework/CorvaneException.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::PingPongAssets {

inline Host::GameObject& Instantiate(int assetId, Host::GameObject* parent) {
  auto tmpl =
      ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(assetId);
  if (!tmpl) throw CorvaneException("Asset id " + std::to_string(assetId) + " is not a scene object");
  return tmpl->Instantiate(parent != nullptr ? &parent->GetTransform() : nullptr);
}

// The object at the path below root; throws naming the path when the template lacks it.
inline Host::GameObject& Child(Host::GameObject& root, std::string_view path) {
  Host::Transform* t = root.GetTransform().Find(path);
  if (t == nullptr) throw CorvaneException(root.Name() + " has no " + std::string(path));
  return t->GetGameObject();
}

}  // namespace Corvane::PingPongAssets
