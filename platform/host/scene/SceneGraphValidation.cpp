// SceneGraph::Validate: the graph's invariants, checked in debug builds only.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/camera/VirtualCamera.h"
#include "platform/host/scene/ObjectRegistry.h"
#include "platform/host/scene/SceneGraph.h"

namespace Host {

#ifdef NDEBUG

std::string SceneGraph::Validate() const { return {}; }

#else

namespace {
std::string Named(const GameObject& object, const std::string& what) { return "'" + object.Name() + "': " + what; }

// Counted, not just found, so a missing entry (0) and a double one (2) both show.
template <class T>
size_t Occurrences(const std::vector<T*>& list, const T* item) {
  return static_cast<size_t>(std::count(list.begin(), list.end(), item));
}
}  // namespace

std::string SceneGraph::Validate() const {
  // An open batch or a running refresh leaves components without hooks they are due, so the checks
  // below would report what is only unfinished work.
  if (m_BatchDepth != 0 || !m_Pending.empty()) return "a batch is open or components wait for one";
  if (m_RefreshDepth != 0) return "a refresh is under way";
  if (std::string broken = ObjectRegistry::Instance().Validate(); !broken.empty()) return broken;
  // The store comes before the scenes, whose walk relies on each object's index into it.
  for (size_t i = 0; i < m_Objects.size(); ++i) {
    if (m_Objects[i] == nullptr) return "empty place " + std::to_string(i) + " in the store";
    if (m_Objects[i]->m_StoreIndex != i) return Named(*m_Objects[i], "store index is not its place");
    if (std::string broken = ValidateObject(*m_Objects[i]); !broken.empty()) return broken;
  }
  if (std::string broken = ValidateScenes(); !broken.empty()) return broken;
  return ValidateComponentOrder();
}

// Its identity, its place in the hierarchy and the state of its components.
std::string SceneGraph::ValidateObject(const GameObject& object) const {
  if (&object.m_Graph != this) return Named(object, "stored in a graph that is not its own");
  if (object.m_Dying || object.IsDestroyed()) return Named(object, "destroyed but still stored");
  if (ObjectRegistry::Instance().Resolve(object.Id()) != &object) return Named(object, "its id resolves elsewhere");
  const Transform& t = object.m_Transform;
  // An object hangs from a parent or from a scene's root list, and exactly one of the two is set;
  // RemoveFromParentOrScene picks the list to edit by that.
  if (const Transform* parent = t.m_Parent) {
    if (&parent->m_GameObject.m_Graph != this) return Named(object, "parent in another graph");
    if (parent->m_GameObject.IsDestroyed()) return Named(object, "parent destroyed");
    if (Occurrences(parent->m_Children, &t) != 1) return Named(object, "not listed once among its parent's children");
    if (object.m_Scene != nullptr) return Named(object, "a child that names a scene");
  } else {
    if (object.m_Scene == nullptr) return Named(object, "a root without a scene");
    if (Occurrences(object.m_Scene->m_Roots, &object) != 1) return Named(object, "not listed once among its scene's roots");
  }
  // The other direction of the link: the test above finds a child its parent forgot, this one a
  // listed child that points elsewhere.
  for (const Transform* child : t.m_Children)
    if (child == nullptr || child->m_Parent != &t) return Named(object, "a child that names another parent");
  // Awoken is required only while the object is active; an inactive one may have been awoken
  // earlier or not yet. The enable state must match exactly: an enabled component on an inactive
  // object must have m_Live false, as Refresh leaves it.
  const bool active = object.ActiveInHierarchy();
  for (const auto& c : object.m_Components) {
    if (c == nullptr || c->m_GameObject != &object) return Named(object, "a component that names another object");
    if (c->m_Dying || c->IsDestroyed()) return Named(object, "keeps a destroyed component");
    if (active && !c->m_Awoken) return Named(object, "a component active but not awoken");
    if (c->m_Live != (active && c->m_Enabled)) return Named(object, "a component whose enable hooks do not match its state");
  }
  return {};
}

// Every stored object is reached once from the roots of the loaded and kept scenes.
std::string SceneGraph::ValidateScenes() const {
  if (m_Scenes.empty() || m_Active == nullptr) return "no active scene";
  if (m_LoadTarget != nullptr) return "a scene is being loaded";
  const auto loaded = [&](const Scene* s) {
    return std::any_of(m_Scenes.begin(), m_Scenes.end(), [&](const auto& own) { return own.get() == s; });
  };
  if (!loaded(m_Active)) return "the active scene is not loaded";
  for (const auto& s : m_UnloadedScenes)
    if (s->m_Loaded || !s->m_Roots.empty()) return "unloaded scene '" + s->m_Name + "' still holds objects";
  std::vector<const Scene*> scenes;
  for (const auto& s : m_Scenes) {
    if (!s->m_Loaded) return "scene '" + s->m_Name + "' is listed as loaded but is not";
    scenes.push_back(s.get());
  }
  scenes.push_back(m_Persistent.get());
  size_t reached = 0;
  std::vector<const GameObject*> stack;
  for (const Scene* scene : scenes) {
    for (const GameObject* root : scene->m_Roots) {
      if (root == nullptr || root->m_StoreIndex >= m_Objects.size() || m_Objects[root->m_StoreIndex].get() != root)
        return "scene '" + scene->m_Name + "' lists a root that is not stored";
      if (root->m_Scene != scene || root->m_Transform.m_Parent != nullptr)
        return Named(*root, "listed as a root of '" + scene->m_Name + "' but is not one");
      stack.assign(1, root);
      while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        // A cycle would keep the walk going for ever; the count passing the store's size ends it.
        if (++reached > m_Objects.size()) return "the hierarchy reaches more objects than are stored";
        for (const Transform* child : o->m_Transform.m_Children) stack.push_back(&child->m_GameObject);
      }
    }
  }
  // With five stored and three reached, two hang from no listed root.
  if (reached != m_Objects.size()) return "stored objects outside every scene's hierarchy";
  return {};
}

// Each live component once, dead ids counted, the camera list made of live cameras.
std::string SceneGraph::ValidateComponentOrder() const {
  // Sorted as a copy, which brings equal ids together without disturbing the creation order.
  std::vector<ObjectId> ids = m_ComponentOrder;
  std::sort(ids.begin(), ids.end());
  if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return "a component is twice in the order";
  size_t dead = 0, live = 0;
  for (ObjectId id : m_ComponentOrder) {
    const Object* o = ObjectRegistry::Instance().Resolve(id);
    // An id is dead when its object is marked destroyed but not yet freed, or when it no longer
    // resolves at all.
    if (o == nullptr || o->IsDestroyed()) {
      ++dead;
      continue;
    }
    // Ids of scene objects resolve through the same registry, so the cast proves this one names a
    // component.
    const auto* c = dynamic_cast<const Component*>(o);
    if (c == nullptr || c->m_GameObject == nullptr || &c->m_GameObject->m_Graph != this)
      return "the order holds a component of another graph";
    ++live;
  }
  // Two components destroyed since the last CollectDestroyed need a count of 2; at 0 it would skip
  // the trim and leave their ids in the order.
  if (dead != m_DeadComponents) return "the count of dead ids in the order is wrong";
  size_t held = 0, cameras = 0;
  const auto& listed = m_Cameras.Live();
  for (const auto& object : m_Objects) {
    held += object->m_Components.size();
    for (const auto& c : object->m_Components) {
      const auto* camera = dynamic_cast<const VirtualCamera*>(c.get());
      if (camera == nullptr) continue;
      const size_t times = Occurrences(listed, camera);
      // A camera that is active and enabled is listed exactly once, any other not at all.
      if (times != (camera->IsActiveAndEnabled() ? 1u : 0u)) return Named(*object, "a camera listed as live wrongly");
      cameras += times;
    }
  }
  // Ids are known to be unique by now, so a total of live ids equal to the components held means
  // none was left out.
  if (live != held) return "components missing from the order";
  // Each stored camera has been matched, so a longer list, say four entries against three matches,
  // holds one that no stored object owns.
  if (cameras != listed.size()) return "the live cameras list one that is not stored";
  return {};
}

#endif

}  // namespace Host
