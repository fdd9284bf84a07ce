#pragma once
// Keeps a set of expensive objects (usually handles to scene objects or effects)
// and hands them out and back without making them each time. Every object it made
// is in exactly one of the free and used lists; spawning and returning move list
// nodes and allocate nothing. When no object is free it grows by ExtendNub. Owner's
// thread only; the counts may be read from anywhere.
#include <cstdint>
#include <string>

#include "framework/CorvaneException.h"
#include "framework/ObjectFactory.h"
#include "framework/PoolLists.h"

namespace Corvane {

template <class T>
class ObjectPool {
 public:
  // The pool uses the factory but does not own it.
  ObjectPool(ObjectFactory<T>* factory, uint32_t iInitialCapacity, uint32_t extendnub)
      : m_InitialCapacity(iInitialCapacity), m_ExtendNub(extendnub), m_ObjFactory(factory) {
    Create(iInitialCapacity);
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  ObjectFactory<T>* ObjFactory() const { return m_ObjFactory; }
  void ObjFactory(ObjectFactory<T>* factory) { m_ObjFactory = factory; }

  // The first free object, growing first when none is free.
  T Spawn() {
    if (!m_Lists.HasFree()) Extend();
    if (!m_Lists.HasFree()) throw CorvaneException("Spawn: the pool has no free object and cannot grow");
    return m_Lists.TakeFree();
  }

  // Takes a spawned object back; "UnSpawn Null" when it is not out of this pool.
  void UnSpawn(const T& content) {
    if (!m_Lists.Return([&](const T& held) { return held == content; })) throw CorvaneException("UnSpawn Null");
  }

  // Releases every object, free ones first, and forgets them, so that no later
  // Spawn hands out a released object.
  void Free() {
    for (auto& obj : m_Lists.TakeAll()) m_ObjFactory->ReleaseObj(obj);
  }

  uint32_t InitialCapacity() const { return m_InitialCapacity; }
  size_t FreeCount() const { return m_Lists.FreeCount(); }
  size_t UsedCount() const { return m_Lists.UsedCount(); }
  // Debug builds: the first broken invariant of the lists (PoolLists::Validate),
  // empty when all hold.
  std::string Validate() const { return m_Lists.Validate(); }

 protected:
  uint32_t ExtendNub() const { return m_ExtendNub; }
  void ExtendNub(uint32_t value) { m_ExtendNub = value; }

 private:
  void Extend() { Create(m_ExtendNub); }
  // Objects made before a failing creation stay in the free list.
  void Create(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) m_Lists.AddFree(m_ObjFactory->CreateObj());
  }

  uint32_t m_InitialCapacity;
  uint32_t m_ExtendNub;
  PoolLists<T> m_Lists;
  ObjectFactory<T>* m_ObjFactory;
};

}  // namespace Corvane
