#pragma once
// Base of everything that lives in the scene graph (scene objects and components):
// an identity that handles use, and the destroyed flag.
#include "platform/host/scene/ObjectId.h"

namespace Host {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return m_Id; }
  // True from the moment Destroy is called on it (or on its scene object).
  bool IsDestroyed() const { return m_Destroyed; }

 protected:
  Object();

 private:
  friend class SceneGraph;
  ObjectId m_Id;
  bool m_Dying = false;      // its destroy hooks are running
  bool m_Destroyed = false;
};

// Host-style null test: null pointers and destroyed objects both count as none.
inline bool IsAlive(const Object* object) { return object != nullptr && !object->IsDestroyed(); }

}  // namespace Host
