#pragma once
// Makes the empty scene objects of a SceneObjectCache under its parent object.
#include "framework/ObjectFactory.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"

namespace Corvane {

class SceneObjectFactory : public ObjectFactory<Host::GameObject*> {
 public:
  explicit SceneObjectFactory(Host::GameObject& parent) : m_GoParent(&parent) {}
  Host::GameObject* CreateObj() override {
    Host::GameObject& object = Host::GameObject::Create();
    object.GetTransform().SetParent(&m_GoParent->GetTransform(), true);
    return &object;
  }
  void ReleaseObj(Host::GameObject* object) override {
    if (Host::IsAlive(object)) object->Graph().Destroy(*object);
  }

 private:
  Host::GameObject* m_GoParent;
};

}  // namespace Corvane
