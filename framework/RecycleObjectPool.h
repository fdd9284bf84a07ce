#pragma once
// A pool that owns objects derived from RecycleObject<V> and tells them when they
// are spawned (OnSpawn) and returned (OnUnspawn). Like ObjectPool it keeps every
// object in one of two lists, grows by ExtendNub and never shrinks on its own.
// Owner's thread only; the counts may be read from anywhere.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneException.h"
#include "framework/IPoolInfo.h"
#include "framework/PoolLists.h"
#include "framework/RecycleObject.h"
#include "framework/RecycleObjectFactory.h"

namespace Corvane {

namespace detail {
// "Name<Namespace::Arg, ...>" gives "NameArg": the class name followed by the name
// of its first type argument, both without namespaces.
std::string PoolName(const std::string& className);
}  // namespace detail

template <class T, class V>
class RecycleObjectPool : public IPoolInfo {
  static_assert(std::is_base_of_v<RecycleObject<V>, T>, "pooled objects derive from RecycleObject<V>");

 public:
  // The pool uses the factory but does not own it.
  RecycleObjectPool(Corvane::RecycleObjectFactory<T>* factory, uint32_t iInitialCapacity, uint32_t extendnub,
                    uint32_t maxCapacity)
      : m_InitialCapacity(iInitialCapacity), m_MaxCapacity(maxCapacity), m_ExtendNub(extendnub), m_RcFactory(factory) {
    Create(iInitialCapacity);
  }
  RecycleObjectPool(const RecycleObjectPool&) = delete;
  RecycleObjectPool& operator=(const RecycleObjectPool&) = delete;

  Corvane::RecycleObjectFactory<T>* RecycleObjectFactory() const { return m_RcFactory; }
  void RecycleObjectFactory(Corvane::RecycleObjectFactory<T>* factory) { m_RcFactory = factory; }
  // Stored only: the pool enforces no maximum.
  uint32_t MaxCapacity() const { return m_MaxCapacity; }
  void MaxCapacity(uint32_t value) { m_MaxCapacity = value; }

  T* Spawn() {
    if (!m_Lists.HasFree()) Extend();
    if (!m_Lists.HasFree()) throw CorvaneException("Spawn: the pool has no free object and cannot grow");
    T* obj = m_Lists.TakeFree().get();
    obj->OnSpawn();
    return obj;
  }

  // Tells the object first, then takes it back; "UnSpawn Null" when it is not out
  // of this pool.
  void UnSpawn(T* content) {
    if (!content) throw CorvaneException("UnSpawn Null");
    content->OnUnspawn();
    if (!m_Lists.Return([&](const std::unique_ptr<T>& held) { return held.get() == content; })) {
      throw CorvaneException("UnSpawn Null");
    }
  }

  // Releases every object, free ones first, and destroys them, so that no later
  // Spawn hands out a released object.
  void Free() {
    for (auto& obj : m_Lists.TakeAll()) obj->Release();
  }

  const std::string& Name() const override {
    if (m_Name.empty()) m_Name = detail::PoolName(ClassOf<T>().Name());
    return m_Name;
  }

  PoolInfo GetPoolInfo() const override {
    PoolInfo info;
    info.Name = Name();
    info.FreeCount = static_cast<int64_t>(FreeCount());
    info.InitialCapacity = m_InitialCapacity;
    return info;
  }

  std::string ToString() const {
    std::string text;
    text.reserve(512);
    text += Name() + "\r\n";
    text += "FreeCount:" + std::to_string(FreeCount()) + "\r\n";
    text += "InitialCapacity:" + std::to_string(m_InitialCapacity) + "\r\n";
    return text;
  }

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
  void Create(uint32_t n) {
    for (uint32_t i = 0; i < n; ++i) {
      std::unique_ptr<T> obj = m_RcFactory->CreateObject();
      if (!obj) throw CorvaneException("RecycleObjectFactory made no object");
      obj->Init();
      m_Lists.AddFree(std::move(obj));
    }
  }

  uint32_t m_InitialCapacity;
  uint32_t m_MaxCapacity;
  uint32_t m_ExtendNub;
  PoolLists<std::unique_ptr<T>> m_Lists;
  Corvane::RecycleObjectFactory<T>* m_RcFactory;
  mutable std::string m_Name;  // computed on first read
};

}  // namespace Corvane
