#pragma once
// Owner of every scene object and scene: creation, destruction, activation hooks,
// scenes loaded and unloaded by name, objects kept across scene changes, searches.
//
// One graph is current at a time. A graph made by the program (or a test) becomes
// current for its life; without one, Current() is the graph of the process
// default engine (Engine::Current()). Main thread only.
//
// The graph also holds what its scene objects share with each other (the live
// virtual cameras, the collision scene), and knows the engine it belongs to:
// components reach their engine through their object's graph.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/host/assets/AsyncOperation.h"
#include "platform/host/camera/VirtualCameraSet.h"
#include "platform/host/physics/CollisionScene.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/scene/ObjectId.h"
#include "platform/host/scene/Scene.h"

namespace Host {

class Camera;

class Engine;

enum class LoadSceneMode { Single, Additive };

class SceneGraph {
 public:
  using SceneBuilder = std::function<void(Scene&)>;

  SceneGraph() : SceneGraph(true) {}
  // A graph that does not become current (the process default engine's, when the
  // program already made a graph of its own).
  explicit SceneGraph(bool becomeCurrent);
  ~SceneGraph();
  SceneGraph(const SceneGraph&) = delete;
  SceneGraph& operator=(const SceneGraph&) = delete;

  static SceneGraph& Current();
  static bool HasCurrent();

  // The engine that owns this graph; a graph of the program's own (not an
  // engine's) works with the current engine.
  Engine& GetEngine() const;
  // The live virtual cameras of this graph's objects.
  VirtualCameraSet& Cameras() { return m_Cameras; }
  const VirtualCameraSet& Cameras() const { return m_Cameras; }
  // The clock of transform changes: each change of a local pose or parent takes the
  // next value, so a reader can tell whether anything moved since it last looked.
  uint64_t TransformClock() const { return m_TransformClock; }
  uint64_t NextTransformStamp() { return ++m_TransformClock; }
  // The cameras that are active and enabled, in creation order.
  const std::vector<Camera*>& LiveCameras() const { return m_LiveCameras; }
  // The collision scene of this graph's colliders.
  CollisionScene& Collisions() { return m_Collisions; }
  const CollisionScene& Collisions() const { return m_Collisions; }

  GameObject& CreateObject(std::string name = "GameObject");

  // Destroyed at once: hooks run (OnDisable, OnDestroy), handles read null and the
  // object leaves the hierarchy; the memory goes at the next CollectDestroyed, so a
  // component may destroy itself from its own hook. An object or component of
  // another graph is destroyed in its own.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void CollectDestroyed();

  void DontDestroyOnLoad(GameObject& object);

  // Scenes. A scene is made by its registered builder; objects created while the
  // builder runs go into it, and their Awake/OnEnable run after it returns. Loading
  // a name that is not registered throws HostException naming it. Single unloads
  // every loaded scene first; kept objects stay.
  void RegisterScene(std::string name, SceneBuilder builder);
  Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects. False when no loaded scene has that name.
  bool UnloadScene(const std::string& name);
  // The same at the start of the next frame (RunPendingOperations). A name that is
  // not registered throws at once.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  // Called by the frame driver as each frame begins.
  void RunPendingOperations();
  Scene* GetSceneByName(std::string_view name) const;
  Scene& ActiveScene() const { return *m_Active; }
  bool SetActiveScene(Scene& scene);
  std::vector<Scene*> LoadedScenes() const;  // load order, without the kept-objects scene
  Scene& PersistentScene() const { return *m_Persistent; }

  // Searches over every loaded scene, kept objects included, in creation order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : LiveComponents(typeid(T), includeInactive, true)) return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : LiveComponents(typeid(T), includeInactive, false))
      found.push_back(static_cast<T*>(c));
    return found;
  }
  GameObject* Find(std::string_view nameOrPath) const;

  // Every live component in creation order (the frame driver walks a copy).
  const std::vector<ObjectId>& ComponentOrder() const { return m_ComponentOrder; }
  size_t ObjectCount() const { return m_Objects.size(); }

  // Debug builds: a description of the first broken invariant of the store, the
  // hierarchy, the scenes and the component order, or empty when all hold. Meant
  // between operations, not from inside a hook. Release builds check nothing.
  std::string Validate() const;

  // While a batch is open, Awake/OnEnable of new or activated components wait for
  // the outermost EndBatch (scene builders and template instantiation use it, so
  // hooks see the whole tree). Prefer the Batch guard.
  void BeginBatch() { ++m_BatchDepth; }
  void EndBatch();
  class Batch {
   public:
    explicit Batch(SceneGraph& graph) : m_Graph(graph) { m_Graph.BeginBatch(); }
    ~Batch() { m_Graph.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    SceneGraph& m_Graph;
  };

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  friend class Engine;

  std::vector<Component*> LiveComponents(const std::type_info& type, bool includeInactive,
                                         bool firstOnly) const;
  void Attach(GameObject& owner, std::unique_ptr<Component> component);
  // Delivers Awake/OnEnable/OnDisable as the component's state requires.
  void Refresh(Component& component);
  void RefreshTree(GameObject& object);
  void DestroyTree(GameObject& object);
  void DestroyComponent(Component& component);
  void RemoveFromParentOrScene(GameObject& object);
  void AddRoot(GameObject& object, Scene& scene);
  Scene& SceneForNewObjects() const { return m_LoadTarget != nullptr ? *m_LoadTarget : *m_Active; }
  void DestroySceneObjects(Scene& scene);
  // Destroys every scene object with its hooks (a few rounds, for hooks that make
  // more); the memory goes with the graveyard.
  void DestroyAll();

  std::string ValidateObject(const GameObject& object) const;
  std::string ValidateScenes() const;
  std::string ValidateComponentOrder() const;

  SceneGraph* m_Previous = nullptr;
  Engine* m_Engine = nullptr;  // set by the engine that owns the graph
  // Before the objects: cameras leave it from their hooks as the graph goes.
  VirtualCameraSet m_Cameras;
  friend class Camera;
  std::vector<Camera*> m_LiveCameras;
  uint64_t m_TransformClock = 0;
  // Likewise: colliders leave it from their destroy hooks.
  CollisionScene m_Collisions;
  std::vector<std::unique_ptr<GameObject>> m_Objects;
  std::vector<std::unique_ptr<Object>> m_Graveyard;
  std::vector<ObjectId> m_ComponentOrder;
  std::vector<std::unique_ptr<Scene>> m_Scenes;          // loaded, in load order
  std::vector<std::unique_ptr<Scene>> m_UnloadedScenes;  // kept so old references stay valid
  std::unique_ptr<Scene> m_Persistent;
  Scene* m_Active = nullptr;
  Scene* m_LoadTarget = nullptr;
  std::map<std::string, SceneBuilder, std::less<>> m_Builders;
  int m_BatchDepth = 0;
  std::vector<ObjectId> m_Pending;  // components waiting for the batch to end
  std::vector<std::shared_ptr<AsyncOperation>> m_Operations;
  size_t m_DeadComponents = 0;      // ids in m_ComponentOrder that no longer resolve
  // Snapshot lists for RefreshTree, one pair per nesting depth (the walk down the
  // tree and hooks that activate objects both nest), kept so that activation does
  // not allocate once the lists have grown. Held by pointer so an outer level's
  // lists stay put while deeper levels are added.
  struct RefreshScratch {
    std::vector<ObjectId> components;
    std::vector<ObjectId> children;
  };
  std::vector<std::unique_ptr<RefreshScratch>> m_RefreshScratch;
  size_t m_RefreshDepth = 0;
};

}  // namespace Host
