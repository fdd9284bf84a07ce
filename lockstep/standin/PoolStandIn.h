#pragma once
// Minimal form of the shared object pool and the recycle interface of pooled
// objects, used by the engine until the protocol library's own land.
#include <cstddef>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Corvane::standin {

class IM_Recycle {
 public:
  virtual ~IM_Recycle() = default;
  // Returns the object to the pool it came from.
  virtual void Recycle() = 0;
};

// One stack of reusable objects per type behind one lock; at most Capacity kept.
class MessagePool {
 public:
  static constexpr std::size_t Capacity = 16;

  static MessagePool& Instance() {
    static MessagePool pool;
    return pool;
  }

  template <class T>
  T* Fetch() {
    {
      std::lock_guard lock(m_Lock);
      auto& stack = Stack<T>();
      if (!stack.items.empty()) {
        T* obj = static_cast<T*>(stack.items.back());
        stack.items.pop_back();
        return obj;
      }
    }
    return new T();
  }

  template <class T>
  void Recycle(T* obj) {
    if (obj == nullptr) return;
    {
      std::lock_guard lock(m_Lock);
      auto& stack = Stack<T>();
      if (stack.items.size() < Capacity) {
        stack.items.push_back(obj);
        return;
      }
    }
    delete obj;
  }

  template <class T>
  void EnsureCapacity() {
    std::lock_guard lock(m_Lock);
    auto& stack = Stack<T>();
    while (stack.items.size() < Capacity) stack.items.push_back(new T());
  }

  template <class T>
  std::size_t CountOf() {
    std::lock_guard lock(m_Lock);
    return Stack<T>().items.size();
  }

  ~MessagePool() {
    for (auto& [type, stack] : m_Stacks)
      for (void* obj : stack.items) stack.destroy(obj);
  }

 private:
  struct TypeStack {
    std::vector<void*> items;
    void (*destroy)(void*) = nullptr;
  };
  template <class T>
  TypeStack& Stack() {
    auto& s = m_Stacks[std::type_index(typeid(T))];
    if (s.destroy == nullptr) {
      s.destroy = [](void* p) { delete static_cast<T*>(p); };
      s.items.reserve(Capacity);
    }
    return s;
  }

  std::mutex m_Lock;
  std::unordered_map<std::type_index, TypeStack> m_Stacks;
};

}  // namespace Corvane::standin
