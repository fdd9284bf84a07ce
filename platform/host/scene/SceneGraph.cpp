/*
 * Runs the life of scene objects and their components, from creation through activation hooks to
 * destruction, and loads and unloads the scenes that hold them. A change in a component's state
 * goes through Refresh, which delivers the hooks that are due or queues the component while a
 * batch is open. Destruction runs hooks first, then unlinks the object and parks its memory in
 * m_Graveyard until CollectDestroyed. Hooks can call back into the graph, so flags such as m_Live
 * change before their hook runs and many walks go over copied ids or handles.
 */
#include "platform/host/scene/SceneGraph.h"

#include <algorithm>
#include <cassert>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"
#include "platform/host/scene/ObjectRegistry.h"

namespace Host {

namespace {
SceneGraph* s_Current = nullptr;

constexpr const char* kFirstSceneName = "Untitled";
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
// Hooks may create objects while a graph is torn down; give them a few rounds.
constexpr int kTeardownPasses = 4;

// An id can still resolve to a destroyed object waiting in the graveyard. The cast is unchecked,
// so the caller must know the id's kind.
template <class T>
T* Live(ObjectId id) {
  Object* o = ObjectRegistry::Instance().Resolve(id);
  return o != nullptr && !o->IsDestroyed() ? static_cast<T*>(o) : nullptr;
}
}  // namespace

SceneGraph::SceneGraph(bool becomeCurrent)
    : m_Previous(s_Current), m_Persistent(std::make_unique<Scene>(kPersistentSceneName)) {
  m_Scenes.push_back(std::make_unique<Scene>(kFirstSceneName));
  m_Active = m_Scenes.back().get();
  if (becomeCurrent) s_Current = this;
}

bool SceneGraph::HasCurrent() { return s_Current != nullptr; }

SceneGraph::~SceneGraph() {
  DestroyAll();
  m_Graveyard.clear();
  m_Objects.clear();  // whatever hooks kept making goes without hooks
  // Unlinked wherever it is in the chain of current graphs, so a graph that goes
  // out of order leaves no pointer to itself behind.
  if (s_Current == this) {
    s_Current = m_Previous;
  } else {
    // With A, B and C made in that order the chain is C, B, A; when B goes first, C's m_Previous
    // becomes A.
    for (SceneGraph* g = s_Current; g != nullptr; g = g->m_Previous)
      if (g->m_Previous == this) g->m_Previous = m_Previous;
  }
}

// The passes repeat because a kept object's hook may create objects in the active scene, which
// this same pass has already emptied. The limit ends the loop when hooks never stop creating.
void SceneGraph::DestroyAll() {
  for (int pass = 0; pass < kTeardownPasses && !m_Objects.empty(); ++pass) {
    for (auto& scene : m_Scenes) DestroySceneObjects(*scene);
    DestroySceneObjects(*m_Persistent);
  }
}

Engine& SceneGraph::GetEngine() const { return m_Engine != nullptr ? *m_Engine : Engine::Current(); }

SceneGraph& SceneGraph::Current() {
  if (s_Current != nullptr) return *s_Current;
  // The process default engine's graph: one default for scene objects and the
  // frame clock alike.
  return Engine::Current().Graph();
}

GameObject& SceneGraph::CreateObject(std::string name) {
  auto object = std::make_unique<GameObject>(GameObject::Key{}, *this, std::move(name));
  GameObject& ref = *object;
  // Taken before the push, so it equals the object's place; DestroyTree uses it to remove the
  // object without a search.
  ref.m_StoreIndex = m_Objects.size();
  m_Objects.push_back(std::move(object));
  AddRoot(ref, SceneForNewObjects());
  return ref;
}

void SceneGraph::AddRoot(GameObject& object, Scene& scene) {
  object.m_Scene = &scene;
  scene.m_Roots.push_back(&object);
}

// Leaves the object with neither parent nor scene, so a caller that keeps it must follow with
// AddRoot. A second call does nothing, which a re-entered DestroyTree needs.
void SceneGraph::RemoveFromParentOrScene(GameObject& object) {
  Transform& t = object.m_Transform;
  if (t.m_Parent != nullptr) {
    auto& siblings = t.m_Parent->m_Children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
    t.m_Parent = nullptr;
  } else if (object.m_Scene != nullptr) {
    auto& roots = object.m_Scene->m_Roots;
    roots.erase(std::find(roots.begin(), roots.end(), &object));
    object.m_Scene = nullptr;
  }
}

void SceneGraph::Attach(GameObject& owner, std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.m_GameObject = &owner;
  owner.m_Components.push_back(std::move(component));
  m_ComponentOrder.push_back(ref.Id());
  Refresh(ref);
}

void SceneGraph::Refresh(Component& c) {
  if (c.m_Dying || c.IsDestroyed()) return;
  if (m_BatchDepth > 0) {
    m_Pending.push_back(c.Id());
    return;
  }
  const Handle<Component> self(c);
  GameObject& object = *c.m_GameObject;
  // Awake needs only an active object: a disabled component gets it too, without OnEnable. The
  // flag goes up first so that a Refresh reached from inside Awake does not call it again.
  if (!c.m_Awoken && object.ActiveInHierarchy()) {
    c.m_Awoken = true;
    c.Awake();
    if (!self) return;
  }
  // Awake may have changed the object; decide on what holds now.
  const bool live = c.m_Awoken && c.m_Enabled && !object.m_Dying && object.ActiveInHierarchy();
  // m_Live records which hook went out last, so a repeated Refresh does nothing. It changes before
  // the call: if OnEnable leads to a nested Refresh of a now disabled component, that one delivers
  // OnDisable.
  if (live && !c.m_Live) {
    c.m_Live = true;
    c.OnEnable();
  } else if (!live && c.m_Live) {
    c.m_Live = false;
    c.OnDisable();
  }
}

void SceneGraph::RefreshTree(GameObject& object) {
  // This level's lists; a hook that activates another object, and each child,
  // refresh one level deeper with lists of their own.
  if (m_RefreshDepth == m_RefreshScratch.size()) m_RefreshScratch.push_back(std::make_unique<RefreshScratch>());
  RefreshScratch& scratch = *m_RefreshScratch[m_RefreshDepth];
  struct Level {
    size_t& depth;
    RefreshScratch& scratch;
    explicit Level(size_t& d, RefreshScratch& s) : depth(d), scratch(s) { ++depth; }
    ~Level() {
      scratch.components.clear();
      scratch.children.clear();
      --depth;
    }
  } level(m_RefreshDepth, scratch);

  const Handle<GameObject> self(object);
  scratch.components.clear();
  // Ids are copied because a hook may add or destroy components during the walk; destroyed ones
  // then fail the Live lookup.
  for (const auto& c : object.m_Components) scratch.components.push_back(c->Id());
  for (ObjectId id : scratch.components)
    if (Component* c = Live<Component>(id)) Refresh(*c);
  if (!self) return;
  scratch.children.clear();
  for (Transform* child : object.m_Transform.m_Children) scratch.children.push_back(child->GetGameObject().Id());
  for (ObjectId id : scratch.children)
    if (GameObject* c = Live<GameObject>(id)) RefreshTree(*c);
}

void SceneGraph::EndBatch() {
  assert(m_BatchDepth > 0);
  if (--m_BatchDepth > 0) return;
  while (!m_Pending.empty()) {
    std::vector<ObjectId> pending;
    // Swapped out before the walk, since a hook may open a batch and queue more. A component
    // queued twice gets its hooks once, as the second Refresh finds nothing changed.
    pending.swap(m_Pending);
    for (ObjectId id : pending)
      if (Component* c = Live<Component>(id)) Refresh(*c);
  }
}

void SceneGraph::Destroy(GameObject& object) {
  if (object.m_Dying || object.IsDestroyed()) return;
  // Its own graph's store holds it, whichever graph was asked.
  object.m_Graph.DestroyTree(object);
}

void SceneGraph::Destroy(Component& component) {
  if (component.m_Dying || component.IsDestroyed()) return;
  GameObject& owner = *component.m_GameObject;
  if (&owner.m_Graph != this) {
    owner.m_Graph.Destroy(component);
    return;
  }
  DestroyComponent(component);
  auto& list = owner.m_Components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != list.end()) {
    m_Graveyard.push_back(std::move(*it));
    list.erase(it);
  }
}

// Marked dying first, so a hook that destroys the component again returns at once. OnDisable goes
// only to a component that had OnEnable, OnDestroy only to one that had Awake. Until both have
// run, the id still resolves through Live.
void SceneGraph::DestroyComponent(Component& c) {
  c.m_Dying = true;
  if (c.m_Live) {
    c.m_Live = false;
    c.OnDisable();
  }
  if (c.m_Awoken) c.OnDestroy();
  c.m_Destroyed = true;
  ++m_DeadComponents;
}

void SceneGraph::DestroyTree(GameObject& object) {
  object.m_Dying = true;
  // Components first, then children; hooks may add either, so loop until none is left.
  for (size_t i = 0; i < object.m_Components.size(); ++i) {
    Component& c = *object.m_Components[i];
    if (!c.m_Dying) DestroyComponent(c);
  }
  // Each round takes the last child off the list: DestroyTree unlinks it at its end, and a child
  // already dying is unlinked here, or the loop would never finish.
  while (!object.m_Transform.m_Children.empty()) {
    GameObject& child = object.m_Transform.m_Children.back()->GetGameObject();
    if (child.m_Dying) {
      RemoveFromParentOrScene(child);  // re-entered from one of its own hooks
      continue;
    }
    DestroyTree(child);
  }
  // Catches components that hooks added while the children went, and ones the first loop skipped
  // because a hook destroyed an earlier component and shifted the indexes down.
  for (size_t i = 0; i < object.m_Components.size(); ++i) {
    Component& c = *object.m_Components[i];
    if (!c.m_Dying) DestroyComponent(c);
  }
  object.m_Destroyed = true;
  RemoveFromParentOrScene(object);
  // Swap-remove from the store into the graveyard.
  const size_t at = object.m_StoreIndex;
  assert(at < m_Objects.size() && m_Objects[at].get() == &object);
  std::unique_ptr<GameObject> owned = std::move(m_Objects[at]);
  // With five objects and at 1, the object at 4 moves to 1 and takes 1 as its index. If the object
  // is itself the last, its emptied place is only popped.
  if (at + 1 != m_Objects.size()) {
    m_Objects[at] = std::move(m_Objects.back());
    m_Objects[at]->m_StoreIndex = at;
  }
  m_Objects.pop_back();
  m_Graveyard.push_back(std::move(owned));
}

void SceneGraph::CollectDestroyed() {
  m_Graveyard.clear();
  if (m_DeadComponents == 0) return;
  std::erase_if(m_ComponentOrder, [](ObjectId id) { return Live<Component>(id) == nullptr; });
  m_DeadComponents = 0;
}

void SceneGraph::DontDestroyOnLoad(GameObject& object) {
  // Only roots name a scene, so asking for a child moves its whole tree.
  GameObject& root = object.m_Transform.Root().GetGameObject();
  if (root.m_Scene == m_Persistent.get()) return;
  RemoveFromParentOrScene(root);
  AddRoot(root, *m_Persistent);
}

void SceneGraph::RegisterScene(std::string name, SceneBuilder builder) {
  m_Builders[std::move(name)] = std::move(builder);
}

void SceneGraph::DestroySceneObjects(Scene& scene) {
  for (int pass = 0; pass < kTeardownPasses && !scene.m_Roots.empty(); ++pass) {
    // Handles, because a root's hooks may destroy other roots in this copy, which then read null.
    // Roots that hooks add wait for the next pass.
    std::vector<Handle<GameObject>> roots(scene.m_Roots.begin(), scene.m_Roots.end());
    for (const auto& root : roots)
      if (GameObject* o = root.Get()) Destroy(*o);
  }
}

Scene& SceneGraph::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto builder = m_Builders.find(name);
  if (builder == m_Builders.end()) throw HostException("scene '" + name + "' is not registered");
  std::vector<Scene*> previous = LoadedScenes();
  m_Scenes.push_back(std::make_unique<Scene>(name));
  Scene& scene = *m_Scenes.back();
  // A builder may itself load a scene, so the target is put back to the outer one rather than to
  // null.
  Scene* outerTarget = m_LoadTarget;
  try {
    Batch batch(*this);
    m_LoadTarget = &scene;
    builder->second(scene);
    m_LoadTarget = outerTarget;
  } catch (...) {
    m_LoadTarget = outerTarget;
    UnloadScene(name);  // the half-built scene goes; the loaded ones stay
    throw;
  }
  if (mode == LoadSceneMode::Single) {
    // Made active before the old scenes go, so that objects their hooks create land here, unless
    // an outer load is filling another scene.
    m_Active = &scene;
    for (Scene* old : previous) {
      DestroySceneObjects(*old);
      old->m_Loaded = false;
      auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s.get() == old; });
      m_UnloadedScenes.push_back(std::move(*it));
      m_Scenes.erase(it);
    }
  }
  return scene;
}

bool SceneGraph::UnloadScene(const std::string& name) {
  auto it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s->m_Name == name; });
  if (it == m_Scenes.end()) return false;
  Scene* scene = it->get();
  DestroySceneObjects(*scene);
  scene->m_Loaded = false;
  // Hooks may have loaded or unloaded scenes; find it again.
  it = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& s) { return s.get() == scene; });
  m_UnloadedScenes.push_back(std::move(*it));
  m_Scenes.erase(it);
  // The graph is not left without a loaded scene, so a fresh empty one stands in for the last.
  if (m_Scenes.empty()) m_Scenes.push_back(std::make_unique<Scene>(kFirstSceneName));
  if (m_Active == scene) m_Active = m_Scenes.front().get();
  if (m_LoadTarget == scene) m_LoadTarget = nullptr;
  return true;
}

std::shared_ptr<AsyncOperation> SceneGraph::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (m_Builders.find(name) == m_Builders.end()) throw HostException("scene '" + name + "' is not registered");
  auto op = std::make_shared<AsyncOperation>();
  op->m_Work = [this, name, mode] { LoadScene(name, mode); };
  m_Operations.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneGraph::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->m_Work = [this, name] {
    if (!UnloadScene(name)) throw HostException("scene '" + name + "' is not loaded");
  };
  m_Operations.push_back(op);
  return op;
}

void SceneGraph::RunPendingOperations() {
  std::vector<std::shared_ptr<AsyncOperation>> ops;
  ops.swap(m_Operations);  // work queued by the work itself waits a frame
  for (auto& op : ops) {
    try {
      op->m_Work();
    } catch (const std::exception& e) {
      // A failure is kept on the operation and later ones still run; m_Done is set either way, so
      // done does not mean succeeded.
      op->m_Error = e.what();
    }
    op->m_Work = nullptr;
    op->m_Done = true;
  }
}

Scene* SceneGraph::GetSceneByName(std::string_view name) const {
  for (const auto& s : m_Scenes)
    if (s->m_Name == name) return s.get();
  return nullptr;
}

bool SceneGraph::SetActiveScene(Scene& scene) {
  // The kept-objects scene is refused, since new objects would then go there by default and
  // outlive scene changes.
  if (!scene.m_Loaded || &scene == m_Persistent.get()) return false;
  m_Active = &scene;
  return true;
}

std::vector<Scene*> SceneGraph::LoadedScenes() const {
  std::vector<Scene*> scenes;
  for (const auto& s : m_Scenes) scenes.push_back(s.get());
  return scenes;
}

std::vector<Component*> SceneGraph::LiveComponents(const std::type_info& type, bool includeInactive,
                                                   bool firstOnly) const {
  std::vector<Component*> found;
  for (ObjectId id : m_ComponentOrder) {
    Component* c = Live<Component>(id);
    // The exact type must match: a search for a base class does not return components of classes
    // derived from it.
    if (c == nullptr || c->m_Dying || typeid(*c) != type) continue;
    if (!includeInactive && !c->GetGameObject().ActiveInHierarchy()) continue;
    found.push_back(c);
    if (firstOnly) break;
  }
  return found;
}

GameObject* SceneGraph::Find(std::string_view nameOrPath) const {
  std::vector<Scene*> scenes = LoadedScenes();
  scenes.push_back(m_Persistent.get());
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    // For "a/b/c" the root name is "a" and the rest "b/c"; "/a" leaves no rest and names the root
    // itself. Roots may share a name, so a miss under one goes on to the next.
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* scene : scenes) {
      for (GameObject* root : scene->m_Roots) {
        if (root->m_Dying || root->Name() != rootName) continue;
        GameObject* hit = root;
        if (!rest.empty()) {
          Transform* t = root->m_Transform.Find(rest);
          hit = t != nullptr ? &t->GetGameObject() : nullptr;
        } else if (slash != std::string_view::npos) {
          hit = nullptr;  // "a/" names nothing
        }
        if (hit != nullptr && hit->ActiveInHierarchy()) return hit;
      }
    }
    return nullptr;
  }
  // Depth-first over the active part of each scene.
  std::vector<GameObject*> stack;
  for (Scene* scene : scenes) {
    for (GameObject* root : scene->m_Roots) {
      stack.assign(1, root);
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // An inactive object drops its whole subtree, so whatever is reached has active ancestors
        // and its own flag is enough.
        if (o->m_Dying || !o->m_ActiveSelf) continue;
        if (o->Name() == nameOrPath) return o;
        const auto& children = o->m_Transform.m_Children;
        // Pushed in reverse so the first child is popped first and its subtree is searched before
        // the next sibling.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&(*it)->GetGameObject());
      }
    }
  }
  return nullptr;
}

}  // namespace Host
