#pragma once
// A named scene object: active flag, transform and components. Scene objects are
// made and owned by the SceneGraph; code holds them by reference for the moment
// and by Handle<GameObject> across frames.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/host/scene/Component.h"
#include "platform/host/scene/Object.h"
#include "platform/host/scene/Transform.h"

namespace Host {

class Scene;
class SceneGraph;

class GameObject final : public Object {
 public:
  struct Key {  // only the SceneGraph makes scene objects
   private:
    friend class SceneGraph;
    Key() = default;
  };
  GameObject(Key, SceneGraph& graph, std::string name);
  ~GameObject() override;

  // A new root object in the current graph's active scene (or the scene being
  // loaded).
  static GameObject& Create(std::string name = "GameObject");
  // The first active object with this name, or at the path "root/child/leaf", in
  // any loaded scene (kept objects included); null if none.
  static GameObject* Find(std::string_view nameOrPath);
  // A live copy of `original`: its name, active flag, layer, components (through
  // Component::Clone) and children, depth-first. Under `parent` it keeps the
  // original's local pose; without one it is a root of the current scene at the
  // original's world pose. Hooks run once the whole copy exists. HostException,
  // with nothing left behind, when a component cannot be copied (naming its class)
  // or the parent is in another graph.
  static GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  // The layer (0..31) that physics queries and cameras filter by.
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer < 0 || layer > 31 ? 0 : layer; }

  bool ActiveSelf() const { return m_ActiveSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  Transform& GetTransform() { return m_Transform; }
  const Transform& GetTransform() const { return m_Transform; }
  Scene& GetScene() const;  // the scene of its root
  SceneGraph& Graph() const { return m_Graph; }

  // Adds a component made from the arguments. Its Awake and OnEnable run before
  // this returns when the object is active (later, at activation, otherwise).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // Attaches a component made elsewhere (a template reader's factory).
  Component& AddComponent(std::unique_ptr<Component> component);

  // The first component of exactly class T (a derived class does not match).
  template <class T>
  T* GetComponent() const {
    for (const auto& c : m_Components)
      if (IsExactly<T>(*c)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : m_Components)
      if (IsExactly<T>(*c)) found.push_back(static_cast<T*>(c.get()));
    return found;
  }
  // This object first, then its descendants depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : m_Transform.Children())
      if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &m_Transform; t != nullptr; t = t->Parent())
      if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

  // Kept across scene changes (applies to the root of its hierarchy).
  void DontDestroyOnLoad();

 private:
  friend class SceneGraph;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  template <class T>
  static bool IsExactly(const Component& c) {
    return typeid(c) == typeid(T);
  }

  SceneGraph& m_Graph;
  std::string m_Name;
  bool m_ActiveSelf = true;
  int m_Layer = 0;
  Transform m_Transform;
  std::vector<std::unique_ptr<Component>> m_Components;
  Scene* m_Scene = nullptr;  // set on roots only
  size_t m_StoreIndex = 0;   // place in the graph's store
};

}  // namespace Host
