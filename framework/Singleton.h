#pragma once
// One process-wide component of class T on a scene object. On first use with none
// in the loaded scenes, it makes its own scene object, named after the class, kept
// across scene changes and grouped under the holder object "_instance_". A
// component placed in a scene is found and left where it is. Main thread only.
#include "framework/ClassRegistry.h"
#include "framework/SingletonSlots.h"
#include "platform/host/scene/Component.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/Handle.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/host/scene/Transform.h"

namespace Corvane {

template <class T>
class Singleton : public Host::Component {
 public:
  static T* Instance() {
    Host::Handle<T>& instance = Slot();
    // A destroyed component reads as none through its handle.
    if (T* live = instance.Get()) return live;
    Host::SceneGraph& graph = Host::SceneGraph::Current();
    instance = graph.template FindObjectOfType<T>();
    // Duplicates are neither destroyed nor reported.
    if (graph.template FindObjectsOfType<T>().size() > 1) return instance.Get();
    if (!instance.Get()) {
      Host::GameObject& object = Host::GameObject::Create();
      // Creation hooks of the component run here; one that reads Instance finds the
      // new component by the search above.
      T& component = object.AddComponent<T>();
      instance = &component;
      object.SetName(ClassOf<T>().Name());
      object.DontDestroyOnLoad();
      Host::GameObject* holder = Host::GameObject::Find("_instance_");
      if (!holder) {
        holder = &Host::GameObject::Create();
        holder->DontDestroyOnLoad();
        holder->SetName("_instance_");
      }
      object.GetTransform().SetParent(&holder->GetTransform());
    }
    return instance.Get();
  }

 protected:
  Singleton() = default;

 private:
  static Host::Handle<T>& Slot() {
    static Host::Handle<T> s_instance;
    static const bool added = (SingletonSlots::Add([] { s_instance = nullptr; }), true);
    (void)added;
    return s_instance;
  }
};

}  // namespace Corvane
