/*
 * Copies live object trees and answers questions that depend on an object's place in its
 * hierarchy. Instantiate opens a batch on the graph, has CopyTree rebuild the tree through
 * SceneGraph::CreateObject, then places the new root; on an exception it destroys that root within
 * the same batch. Activation changes and component attachment are handed on to the graph.
 */
#include "platform/host/scene/GameObject.h"

#include <cassert>
#include <typeinfo>

#include "platform/host/engine/HostException.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

namespace {

std::unique_ptr<Component> CopyOf(const Component& original, const GameObject& owner) {
  std::unique_ptr<Component> copy = original.Clone();
  // A class that merely inherits Clone from its base would yield a base object without the derived
  // part; comparing dynamic types catches that as well as a null result.
  const Component* made = copy.get();
  if (made == nullptr || typeid(*made) != typeid(original))
    throw HostException("cannot copy scene object '" + owner.Name() + "': component " + original.TypeName() +
                        " cannot be copied");
  return copy;
}

// Builds the copy without a parent, so copying under a descendant of the
// original never walks into the copy itself.
void CopyTree(SceneGraph& graph, const GameObject& original, Transform* parent, GameObject*& root) {
  GameObject& go = graph.CreateObject(original.Name());
  // Set in the outermost call alone, before any component copy can throw, so that Instantiate's
  // handler can reach the partial tree.
  if (root == nullptr) root = &go;
  const Transform& from = original.GetTransform();
  Transform& t = go.GetTransform();
  if (parent != nullptr) t.SetParent(parent, false);
  t.SetLocalPosition(from.LocalPosition());
  t.SetLocalRotation(from.LocalRotation());
  t.SetLocalScale(from.LocalScale());
  go.SetLayer(original.Layer());
  go.SetActive(original.ActiveSelf());
  for (const auto& component : original.Components())
    if (!component->IsDestroyed()) go.AddComponent(CopyOf(*component, original));
  for (const Transform* child : from.Children())
    if (!child->GetGameObject().IsDestroyed()) CopyTree(graph, child->GetGameObject(), &t, root);
}

}  // namespace

GameObject::GameObject(Key, SceneGraph& graph, std::string name)
    : m_Graph(graph), m_Name(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return SceneGraph::Current().CreateObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view nameOrPath) { return SceneGraph::Current().Find(nameOrPath); }

GameObject& GameObject::Instantiate(const GameObject& original, Transform* parent) {
  if (original.IsDestroyed()) throw HostException("cannot copy the destroyed scene object '" + original.Name() + "'");
  SceneGraph& graph = original.Graph();
  if (parent != nullptr && &parent->GetGameObject().Graph() != &graph)
    throw HostException("cannot copy scene object '" + original.Name() + "' under a parent of another graph");
  GameObject* root = nullptr;
  SceneGraph::Batch batch(graph);
  try {
    CopyTree(graph, original, nullptr, root);
    Transform& t = root->GetTransform();
    if (parent != nullptr) {
      // CopyTree already gave the root the original's local pose, and false keeps those values
      // under the new parent.
      t.SetParent(parent, false);
    } else {
      const Transform& from = original.GetTransform();
      // A root's local pose is its world pose, so the local values copied from a nested original
      // are replaced with its world ones.
      t.SetPosition(from.Position());
      t.SetRotation(from.Rotation());
      t.SetLocalScale(from.LossyScale());
    }
  } catch (...) {
    // Inside the batch, so the partial copy goes without ever waking.
    if (root != nullptr) graph.Destroy(*root);
    throw;
  }
  return *root;
}

bool GameObject::ActiveInHierarchy() const {
  if (IsDestroyed()) return false;
  // Starts at the object itself. In A/B/C with only A switched off, the walk from C passes C and
  // B, then returns false at A.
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
  // Only roots carry m_Scene, so a child has to climb to the top to learn its scene.
  const Transform* t = &m_Transform;
  while (t->Parent() != nullptr) t = t->Parent();
  Scene* scene = t->GetGameObject().m_Scene;
  assert(scene != nullptr && "scene object outside every scene");
  return *scene;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  // Taken before the move empties the pointer; the component must not be null.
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
