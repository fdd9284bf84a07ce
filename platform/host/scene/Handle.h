#pragma once
// A weak reference to a scene object or component by id. It reads as null once the
// object is destroyed; dereferencing a null handle is caught in debug builds.
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "platform/host/scene/Object.h"
#include "platform/host/scene/ObjectRegistry.h"

namespace Host {

template <class T>
class Handle {
  static_assert(std::is_base_of_v<Object, T>, "handles refer to scene objects and components");

 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : m_Id(object != nullptr ? object->Id() : ObjectId{}) {}
  Handle(T& object) : m_Id(object.Id()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : m_Id(other.Id()) {}

  static Handle FromId(ObjectId id) {
    Handle h;
    h.m_Id = id;
    return h;
  }

  // The object, or null once it is destroyed.
  T* Get() const {
    Object* o = ObjectRegistry::Instance().Resolve(m_Id);
    if (o == nullptr || o->IsDestroyed()) return nullptr;
    return static_cast<T*>(o);
  }
  T* operator->() const {
    T* p = Get();
    assert(p != nullptr && "use of a null or destroyed scene object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  ObjectId Id() const { return m_Id; }
  bool operator==(const Handle& o) const { return m_Id == o.m_Id; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  ObjectId m_Id;
};

}  // namespace Host
