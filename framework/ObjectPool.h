#pragma once
// Keeps a set of expensive objects (usually handles to scene objects or effects)
// and hands them out and back without making them each time. Every object it made
// is in exactly one of the free and used lists; spawning and returning move list
// nodes and allocate nothing. When no object is free it grows by ExtendNub. Owner's
// thread only; the counts may be read from anywhere.
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>

#include "framework/CorvaneException.h"
#include "framework/ObjectFactory.h"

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
    if (m_FreePool.empty()) Create(m_ExtendNub);
    if (m_FreePool.empty()) throw CorvaneException("Spawn: the pool has no free object and cannot grow");
    m_UsedPool.splice(m_UsedPool.end(), m_FreePool, m_FreePool.begin());
    Counted();
    return m_UsedPool.back();
  }

  // Takes a spawned object back; "UnSpawn Null" when it is not out of this pool.
  void UnSpawn(const T& content) {
    for (auto it = m_UsedPool.begin(); it != m_UsedPool.end(); ++it) {
      if (*it == content) {
        m_FreePool.splice(m_FreePool.end(), m_UsedPool, it);
        Counted();
        return;
      }
    }
    throw CorvaneException("UnSpawn Null");
  }

  // Releases every object, free ones first, and forgets them, so that no later
  // Spawn hands out a released object.
  void Free() {
    std::list<T> free = std::move(m_FreePool);
    std::list<T> used = std::move(m_UsedPool);
    m_FreePool.clear();
    m_UsedPool.clear();
    Counted();
    for (auto& obj : free) m_ObjFactory->ReleaseObj(obj);
    for (auto& obj : used) m_ObjFactory->ReleaseObj(obj);
  }

  uint32_t InitialCapacity() const { return m_InitialCapacity; }
  size_t FreeCount() const { return m_FreeCount.load(std::memory_order_relaxed); }
  size_t UsedCount() const { return m_UsedCount.load(std::memory_order_relaxed); }

 protected:
  uint32_t ExtendNub() const { return m_ExtendNub; }
  void ExtendNub(uint32_t value) { m_ExtendNub = value; }

 private:
  // Objects made before a failing creation stay in the free list.
  void Create(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
      m_FreePool.push_back(m_ObjFactory->CreateObj());
      Counted();
    }
  }
  void Counted() {
    m_FreeCount.store(m_FreePool.size(), std::memory_order_relaxed);
    m_UsedCount.store(m_UsedPool.size(), std::memory_order_relaxed);
  }

  uint32_t m_InitialCapacity;
  uint32_t m_ExtendNub;
  std::list<T> m_FreePool;
  std::list<T> m_UsedPool;
  ObjectFactory<T>* m_ObjFactory;
  std::atomic<size_t> m_FreeCount{0};
  std::atomic<size_t> m_UsedCount{0};
};

}  // namespace Corvane
