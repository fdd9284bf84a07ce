#pragma once
// Scene roots by the short name of their type ("GameScene"), so that other code
// can find the one of a type.
#include <map>
#include <string>

#include "framework/CorvaneException.h"
#include "framework/Singleton.h"
#include "platform/host/scene/Handle.h"
#include "services/scene/SceneBase.h"
#include "services/scene/SceneManager.h"
#include "services/tables/TableTypeName.h"

namespace Corvane {

class SceneManagerComponent : public Singleton<SceneManagerComponent> {
 public:
  Corvane::SceneManager* SceneManager() const { return m_SceneManager; }

  // A name already present throws "m_dict_scenes has Containkey".
  template <class T>
  void AddScene(T* scenebase) {
    const std::string& name = TableTypeName<T>();
    if (m_dict_scenes.count(name)) throw CorvaneException("m_dict_scenes has Containkey");
    m_dict_scenes.emplace(name, Host::Handle<SceneBase>(static_cast<SceneBase*>(scenebase)));
  }

  template <class T>
  void RemoveScene(T* scenebase) {
    if (!Host::IsAlive(scenebase)) throw CorvaneException("RemoveScene: RemoveScene error l_UI is null: !");
    const std::string& name = TableTypeName<T>();
    auto it = m_dict_scenes.find(name);
    if (it == m_dict_scenes.end())
      throw CorvaneException("RemoveScene: RemoveScene error dont find UI name: ->" + name + "<-  ");
    m_dict_scenes.erase(it);
  }

  // The root registered under T's name as a T; none when there is none, it is not a
  // T, or its object has been destroyed.
  template <class T>
  T* GetScene() const {
    auto it = m_dict_scenes.find(TableTypeName<T>());
    if (it == m_dict_scenes.end()) return nullptr;
    return dynamic_cast<T*>(it->second.Get());
  }

 protected:
  void Awake() override;

 private:
  Corvane::SceneManager* m_SceneManager = nullptr;
  std::map<std::string, Host::Handle<SceneBase>> m_dict_scenes;
};

}  // namespace Corvane
