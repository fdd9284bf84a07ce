#pragma once
// Reusable objects kept in one stack per concrete type behind one lock, so any
// thread can fetch and recycle. The pool never resets an object: each pooled type
// empties its own fields before it is recycled and sets what it needs after a
// fetch.
//
// A fetched object is held in a Handle, a unique pointer whose deleter recycles it
// into its pool, so every path (a failed check, a dropped send, an exception)
// recycles exactly once. The pool must outlive the handles it gave out.
//
// The lock is held only for the stack operations: objects are made and destroyed
// outside it, so their constructors and destructors may use the pool.
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <deque>
#include <memory>
#include <cstddef>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "framework/ClassRegistry.h"
#include "framework/CorvaneException.h"
#include "framework/SpinLock.h"

namespace Corvane {

template <class T>
class CObjectPool {
  static_assert(std::has_virtual_destructor_v<T>,
                "pooled objects are filed by their run-time class and dropped through T");

 public:
  // Recycles into the pool that gave the object out; a handle without a pool
  // (released or default-made) deletes nothing it does not hold.
  struct Recycler {
    CObjectPool* pool = nullptr;
    void operator()(T* obj) const {
      if (pool) pool->Recycle(std::unique_ptr<T>(obj));
      else delete obj;
    }
  };
  template <class T2 = T>
  using Handle = std::unique_ptr<T2, Recycler>;

  explicit CObjectPool(int32_t capacity) : Capacity(capacity) {}
  // Free objects may hold handles of this pool; they are dropped round by round until
  // none is recycled back.
  ~CObjectPool() {
    for (;;) {
      std::vector<std::unique_ptr<T>> dying;
      {
        std::lock_guard guard(m_Lock);
        for (Stack& stack : m_Stacks)
          for (auto& obj : stack) dying.push_back(std::move(obj));
        for (Stack& stack : m_Stacks) stack.clear();
      }
      if (dying.empty()) return;
    }
  }
  CObjectPool(const CObjectPool&) = delete;
  CObjectPool& operator=(const CObjectPool&) = delete;

  // The newest free object of the class, or a new one made with its parameterless
  // constructor. A class that cannot be made, or is not a T, raises an error.
  Handle<T> Fetch(const ClassInfo& type) {
    if (T* obj = TakeNewest(type.Type())) return Handle<T>(obj, Recycler{this});
    return Handle<T>(type.CreateAs<T>().release(), Recycler{this});
  }

  template <class T2>
  Handle<T2> Fetch() {
    static_assert(std::is_base_of_v<T, T2>, "only T and its derived classes are pooled");
    // Filed under T2's exact class, so the cast cannot fail.
    if (T* obj = TakeNewest(typeid(T2))) return Handle<T2>(static_cast<T2*>(obj), Recycler{this});
    return Handle<T2>(new T2(), Recycler{this});
  }

  template <class T2>
  int32_t GetPoolCount() {
    return Count(typeid(T2));
  }

  // Creates objects until the class's stack holds Capacity. Objects pushed before a
  // failing creation stay.
  void EnsureCapacity(const ClassInfo& type) {
    while (Count(type.Type()) < Capacity) {
      std::unique_ptr<T> obj = type.CreateAs<T>();
      if (!obj) throw CorvaneException("Can not create class '" + type.FullName() + "'.");
      std::lock_guard guard(m_Lock);
      Stack& stack = StackOf(type.Type());
      // Another thread may have filled the stack meanwhile; the object is then
      // dropped, after the guard has released the lock.
      if (static_cast<int32_t>(stack.size()) < Capacity) stack.push_back(std::move(obj));
    }
  }
  template <class T2>
  void EnsureCapacity() {
    EnsureCapacity(ClassOf<T2>());
  }

  // Files the object under its own run-time class while that stack holds Capacity
  // or fewer (so up to Capacity + 1 stay); otherwise it is dropped.
  void Recycle(std::unique_ptr<T> obj) {
    if (!obj) return;
    const T& ref = *obj;
    const std::type_info& type = typeid(ref);
    {
      std::lock_guard guard(m_Lock);
      Stack& stack = StackOf(type);
      assert(std::find(stack.begin(), stack.end(), obj) == stack.end() &&
             "object recycled twice");
      if (static_cast<int32_t>(stack.size()) <= Capacity) {
        stack.push_back(std::move(obj));
        return;
      }
    }
    // Full: the object is destroyed here, outside the lock.
  }
  template <class T2>
  void Recycle(Handle<T2>&& obj) {
    Recycle(std::unique_ptr<T>(obj.release()));
  }

  // A diagnostic hook that writes nothing; the typed form makes sure the stack of
  // T2 exists.
  void LogDetail() {}
  template <class T2>
  void LogDetail() {
    std::lock_guard guard(m_Lock);
    StackOf(typeid(T2));
  }

  // Debug builds: a description of the first broken invariant of the free stacks
  // (more than Capacity + 1 objects in one, an object filed under another class or
  // held twice, a stack the look-ups do not reach), or empty when all hold.
  // Release builds check nothing.
  std::string Validate() const {
#ifndef NDEBUG
    std::lock_guard guard(m_Lock);
    const std::size_t limit = static_cast<std::size_t>(std::max<int32_t>(Capacity, 0)) + 1;
    std::vector<const T*> held;
    for (const Stack& stack : m_Stacks) {
      if (stack.size() > limit) return "a stack holds more than Capacity + 1 objects";
      if (std::none_of(m_Dict.begin(), m_Dict.end(), [&](const auto& entry) { return entry.second == &stack; }))
        return "a stack that no class maps to";
      for (const auto& obj : stack) {
        if (!obj) return "a null object in a stack";
        held.push_back(obj.get());
      }
    }
    std::sort(held.begin(), held.end());
    if (std::adjacent_find(held.begin(), held.end()) != held.end()) return "an object free twice";
    for (const auto& [type, stack] : m_Dict)
      for (const auto& obj : *stack) {
        const T& ref = *obj;
        if (typeid(ref) != *type) return "an object filed under another class";
      }
    for (const CacheSlot& slot : m_Cache) {
      if (slot.type == nullptr) continue;
      auto it = m_Dict.find(slot.type);
      if (it == m_Dict.end() || it->second != slot.stack) return "the look-up cache names another stack";
    }
#endif
    return {};
  }

  const int32_t Capacity;

 private:
  using Stack = std::vector<std::unique_ptr<T>>;
  struct CacheSlot {
    const std::type_info* type = nullptr;
    Stack* stack = nullptr;
  };
  static constexpr std::size_t kCacheSize = 16;

  // Looked up by the address of the class's type_info, which is one object per
  // class in a program; a second address for a class already known (possible across
  // shared libraries) is mapped to the same stack.
  Stack& StackOf(const std::type_info& type) {
    // A small direct-mapped cache in front of the map: the pool serves few classes.
    CacheSlot& slot = m_Cache[(reinterpret_cast<std::uintptr_t>(&type) >> 4) & (kCacheSize - 1)];
    if (slot.type == &type) [[likely]] return *slot.stack;
    return Refill(slot, type);
  }

  // Kept out of line so that the cached look-up stays small enough to inline.
  [[gnu::noinline]] Stack& Refill(CacheSlot& slot, const std::type_info& type) {
    Stack& stack = FindOrAddStack(type);
    slot = {&type, &stack};
    return stack;
  }

  Stack& FindOrAddStack(const std::type_info& type) {
    auto it = m_Dict.find(&type);
    if (it != m_Dict.end()) return *it->second;
    for (auto& [info, stack] : m_Dict) {
      if (*info == type) {
        m_Dict.emplace(&type, stack);
        return *stack;
      }
    }
    Stack& stack = m_Stacks.emplace_back();
    // Room for the Capacity + 1 objects that may stay, so recycling never allocates.
    stack.reserve(static_cast<std::size_t>(std::max<int32_t>(Capacity, 0)) + 1);
    m_Dict.emplace(&type, &stack);
    return stack;
  }

  int32_t Count(const std::type_info& type) {
    std::lock_guard guard(m_Lock);
    return static_cast<int32_t>(StackOf(type).size());
  }

  // The newest free object of the class, or null when its stack is empty.
  T* TakeNewest(const std::type_info& type) {
    std::lock_guard guard(m_Lock);
    Stack& stack = StackOf(type);
    if (stack.empty()) return nullptr;
    T* obj = stack.back().release();
    stack.pop_back();
    return obj;
  }


  std::unordered_map<const std::type_info*, Stack*> m_Dict;
  std::deque<Stack> m_Stacks;  // stable addresses for m_Dict
  CacheSlot m_Cache[kCacheSize];
  // Held only for stack look-ups, pushes and pops; never while an object of T is
  // made or destroyed.
  mutable SpinLock m_Lock;
};

}  // namespace Corvane
