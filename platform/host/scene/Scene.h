#pragma once
// One loaded scene: a name and its root objects in order. The SceneGraph owns it.
#include <string>
#include <vector>

namespace Host {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : m_Name(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return m_Name; }
  bool IsLoaded() const { return m_Loaded; }
  size_t RootCount() const { return m_Roots.size(); }
  const std::vector<GameObject*>& RootObjects() const { return m_Roots; }

 private:
  friend class SceneGraph;
  friend class Transform;
  friend class GameObject;

  std::string m_Name;
  bool m_Loaded = true;
  std::vector<GameObject*> m_Roots;
};

}  // namespace Host
