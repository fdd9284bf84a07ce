#pragma once
// Base of everything attached to a scene object: script behaviours, presentation
// recorders, cameras. The host calls the virtual hooks below; a component
// overrides those it needs.
//
// Hook order for one component: Awake once, when its object first becomes active in
// the hierarchy; OnEnable each time it becomes active and enabled; Start once before
// its first Update; OnDisable when it stops being active and enabled; OnDestroy when
// it is destroyed (only after an Awake).
#include <memory>
#include <string>

#include "platform/host/scene/Object.h"

namespace Host {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& GetGameObject() const { return *m_GameObject; }
  Transform& GetTransform() const;

  // A disabled component gets no OnEnable, Start or Update; its object stays as is.
  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy (and not destroyed).
  bool IsActiveAndEnabled() const { return m_Live; }

  // A new, unattached component with this one's settings, for a live copy of its
  // scene object. Null (the default) when the class cannot be copied: the object
  // copy then fails naming the class. A class that inherits its base's Clone is
  // refused too, so a copy is never sliced.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // The class's name, for messages.
  std::string TypeName() const;

 protected:
  Component() = default;
  // For Clone: only the enabled flag carries over; the copy is a new object.
  Component(const Component& other) : Object(), m_Enabled(other.m_Enabled) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class SceneGraph;
  friend class GameObject;
  friend class FrameDriver;

  GameObject* m_GameObject = nullptr;
  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Live = false;     // OnEnable delivered and no OnDisable since
  bool m_Started = false;
};

}  // namespace Host
