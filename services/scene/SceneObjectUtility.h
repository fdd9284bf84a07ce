#pragma once
// Making scene objects from templates and asset ids, under a parent.
#include <string>

#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/GameObjectTemplate.h"

namespace Corvane {

struct SceneObjectUtility {
 private:
  // Named `name`, under the parent (keeping its world pose), local scale 1 and
  // local position 0.
  static Host::GameObject& Place(Host::GameObject& object, const std::string& name, Host::GameObject* parent);

 public:
  // The template of that asset id, instantiated. An id absent from the asset table
  // throws "Asset id<id>"; an asset that is not a template throws
  // "CreateSceneObject error dont find :<id>".
  static Host::GameObject& CreateSceneObject(int assetId, Host::GameObject* parent);
  // A copy named exactly like the template, under the parent (keeping its world
  // pose), then local scale 1 and local position 0.
  static Host::GameObject& CreateSceneObject(const Host::GameObjectTemplate& tmpl, Host::GameObject* parent);
  // A live copy of the object (its components and children), named exactly like
  // it, placed as the template form places its copy. Host::HostException when one
  // of its components cannot be copied.
  static Host::GameObject& CreateSceneObject(const Host::GameObject& original, Host::GameObject* parent);
  // A new empty object, under the parent when one is given.
  static Host::GameObject& CreateSceneObject(Host::GameObject* parent);

  template <class T>
  static T* CreateAndGetComponent(Host::GameObject* parent, const Host::GameObjectTemplate& tmpl) {
    return CreateSceneObject(tmpl, parent).GetComponent<T>();
  }
  template <class T>
  static T* CreateAndGetComponent(Host::GameObject* parent, const Host::GameObject& original) {
    return CreateSceneObject(original, parent).GetComponent<T>();
  }
  template <class T>
  static T& CreateComponent(const std::string& name) {
    Host::GameObject& object = Host::GameObject::Create(name);
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
  }
};

}  // namespace Corvane
