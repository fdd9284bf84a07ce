#include "platform/host/scene/GameObject.h"

#include <cassert>

#include "platform/host/scene/SceneGraph.h"

namespace Host {

GameObject::GameObject(Key, SceneGraph& graph, std::string name)
    : m_Graph(graph), m_Name(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return SceneGraph::Current().CreateObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view nameOrPath) { return SceneGraph::Current().Find(nameOrPath); }

bool GameObject::ActiveInHierarchy() const {
  if (IsDestroyed()) return false;
  for (const Transform* t = &m_Transform; t != nullptr; t = t->Parent())
    if (!t->GetGameObject().m_ActiveSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  assert(!IsDestroyed() && "SetActive on a destroyed scene object");
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  m_Graph.RefreshTree(*this);
}

Scene& GameObject::GetScene() const {
  const Transform* t = &m_Transform;
  while (t->Parent() != nullptr) t = t->Parent();
  Scene* scene = t->GetGameObject().m_Scene;
  assert(scene != nullptr && "scene object outside every scene");
  return *scene;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  Attach(std::move(component));
  return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  assert(!IsDestroyed() && "AddComponent on a destroyed scene object");
  m_Graph.Attach(*this, std::move(component));
}

void GameObject::DontDestroyOnLoad() { m_Graph.DontDestroyOnLoad(*this); }

}  // namespace Host
