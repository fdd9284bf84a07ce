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
#include <atomic>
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
  // (released or default-made) deletes nothing it does not hold. It is called
  // with the handle's own pointer type, the class the object most likely has.
  struct Recycler {
    CObjectPool* pool = nullptr;
    template <class T2>
    [[gnu::always_inline]] void operator()(T2* obj) const {
      static_assert(std::is_base_of_v<T, T2>, "only T and its derived classes are pooled");
      if (pool) pool->RecycleAs(obj);
      else delete obj;
    }
  };
  template <class T2 = T>
  using Handle = std::unique_ptr<T2, Recycler>;

  explicit CObjectPool(int32_t capacity) : Capacity(capacity), m_Id(s_NextId.fetch_add(1) + 1) {}
  // Free objects may hold handles of this pool; they are dropped round by round until
  // none is recycled back. The threads' caches give their objects up first; from
  // then on this pool only uses its shared stacks.
  ~CObjectPool() {
    m_Dying = true;
    // This thread's fast paths lead into the caches emptied below: objects that
    // the dropped ones recycle from now on go to the shared stacks, drained last.
    if (t_Last.id == m_Id) t_Last = {};
    if (!t_Exited)
      for (TypedLast* last : t_Caches.typed)
        if (last->id == m_Id) *last = {0, last->slot};
    std::vector<std::shared_ptr<ThreadCache>> caches;
    {
      std::lock_guard guard(m_CachesLock);
      caches.swap(m_Caches);
    }
    std::vector<std::unique_ptr<T>> dying;
    for (auto& cache : caches) {
      std::lock_guard gate(cache->gate);
      cache->pool = nullptr;
      for (Slot& slot : cache->slots) TakeAll(slot, dying);
    }
    dying.clear();
    for (;;) {
      {
        std::lock_guard guard(m_Lock);
        for (Shared& stack : m_Stacks) {
          for (auto& obj : stack.items) dying.push_back(std::move(obj));
          stack.items.clear();
          stack.Sync();
        }
      }
      if (dying.empty()) return;
      dying.clear();
    }
  }
  CObjectPool(const CObjectPool&) = delete;
  CObjectPool& operator=(const CObjectPool&) = delete;

  // The newest free object of the class, or a new one made with its parameterless
  // constructor. A class that cannot be made, or is not a T, raises an error.
  Handle<T> Fetch(const ClassInfo& type) {
    if (T* obj = TakeLocal(type.Type())) [[likely]] return Handle<T>(obj, Recycler{this});
    if (T* obj = TakeNewest(type.Type())) return Handle<T>(obj, Recycler{this});
    return Handle<T>(type.CreateAs<T>().release(), Recycler{this});
  }

  template <class T2>
  Handle<T2> Fetch() {
    return Handle<T2>(Take<T2>(), Recycler{this});
  }
  // The same, owned by the caller, for an owner that recycles it itself (its own
  // handle type, or RecycleAs).
  template <class T2>
  [[gnu::always_inline]] T2* Take() {
    static_assert(std::is_base_of_v<T, T2>, "only T and its derived classes are pooled");
    // Filed under T2's exact class, so the cast cannot fail.
    T* obj = TakeTyped<T2>();
    if (!obj) [[unlikely]] obj = FetchSlow<T2>();
    return static_cast<T2*>(obj);
  }

  // The free objects of T2 this thread can fetch: its own cache and the shared stack.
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
      // Another thread may have filled the stack meanwhile; the object is then
      // dropped here, outside the lock.
      Keep(type.Type(), std::move(obj), Capacity - 1);
    }
  }
  template <class T2>
  void EnsureCapacity() {
    EnsureCapacity(ClassOf<T2>());
  }

  // Files the object under its own run-time class while that stack holds Capacity
  // or fewer (so up to Capacity + 1 stay); otherwise it is dropped.
  void Recycle(std::unique_ptr<T> obj) { RecycleAs(obj.release()); }
  template <class T2>
  void Recycle(Handle<T2>&& obj) {
    RecycleAs(obj.release());
  }
  // The same for an object held as a T2 by raw ownership; for a final T2 its class
  // is known without reading the object.
  template <class T2>
  [[gnu::always_inline]] void RecycleAs(T2* obj) {
    static_assert(std::is_base_of_v<T, T2>, "only T and its derived classes are pooled");
    if (!obj) return;
    if constexpr (std::is_final_v<T2>) {
      if (KeepTyped<T2>(obj, Capacity)) [[likely]] return;
      KeepOwnedAs<T2>(obj, Capacity);
      return;
    } else {
      RecycleAsHeld(obj);
    }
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
  // as this thread sees them (more than Capacity + 1 objects of one class, an object
  // filed under another class or held twice, a stack the look-ups do not reach), or
  // empty when all hold. Release builds check nothing.
  std::string Validate() const {
#ifndef NDEBUG
    const ThreadCache* cache = (t_Last.id == m_Id) ? t_Last.cache : nullptr;
    std::lock_guard guard(m_Lock);
    const std::size_t limit = static_cast<std::size_t>(std::max<int32_t>(Capacity, 0)) + 1;
    std::vector<const T*> held;
    for (const Shared& stack : m_Stacks) {
      std::size_t seen = stack.items.size();
      if (cache)
        for (const Slot& slot : cache->slots)
          if (slot.shared == &stack) seen += static_cast<std::size_t>(slot.Count());
      if (seen > limit) return "a stack holds more than Capacity + 1 objects";
      if (std::none_of(m_Dict.begin(), m_Dict.end(), [&](const auto& entry) { return entry.second == &stack; }))
        return "a stack that no class maps to";
      for (const auto& obj : stack.items) {
        if (!obj) return "a null object in a stack";
        held.push_back(obj.get());
      }
    }
    if (cache) {
      for (const Slot& slot : cache->slots) {
        for (int32_t i = 0; i < slot.Count(); ++i) {
          const T& ref = *slot.items[i];
          if (typeid(ref) != *slot.type) return "an object filed under another class";
          held.push_back(slot.items[i]);
        }
      }
    }
    std::sort(held.begin(), held.end());
    if (std::adjacent_find(held.begin(), held.end()) != held.end()) return "an object free twice";
    for (const auto& [type, stack] : m_Dict)
      for (const auto& obj : stack->items) {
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
  // One class's shared free objects, oldest first; the size is mirrored in an atomic
  // so a thread's cache can check the capacity rule without the lock.
  struct Shared {
    std::vector<std::unique_ptr<T>> items;
    std::atomic<int32_t> size{0};
    void Sync() noexcept { size.store(static_cast<int32_t>(items.size()), std::memory_order_relaxed); }
  };
  using Stack = Shared;
  struct CacheSlot {
    const std::type_info* type = nullptr;
    Stack* stack = nullptr;
  };
  static constexpr std::size_t kCacheSize = 16;

  // Each thread keeps a few free objects of each class it uses in a cache of its
  // own, so a fetch and a recycle on one thread take no lock and touch no shared
  // line. A thread's cache sits on top of the shared stack: for that thread the two
  // together are one stack, newest in the cache, and the capacity rule counts both.
  // A full cache moves its older half to the shared stack, an empty one takes the
  // newest objects back from it, so objects still travel between threads.
  static constexpr int32_t kLocal = 8;
  static constexpr std::size_t kSlots = 32;
  struct Slot {
    const std::type_info* type = nullptr;
    Shared* shared = nullptr;
    // Written only by the owning thread; an ending thread reads it to keep the
    // capacity rule across caches.
    std::atomic<int32_t> count{0};
    T* items[kLocal];  // oldest first
    int32_t Count() const noexcept { return count.load(std::memory_order_relaxed); }
    void SetCount(int32_t n) noexcept { count.store(n, std::memory_order_relaxed); }
  };
  // For one class, its slot in this thread's cache of the pool that last
  // fetched or recycled it here, so a fetch or recycle of a known class goes
  // straight to its slot. A slot keeps its class for the cache's life; an ending
  // thread clears these before its caches go.
  struct TypedLast {
    uint64_t id = 0;
    Slot* slot = nullptr;
  };
  struct ThreadCache {
    // Held only when the thread ends or the pool goes: whichever comes first hands
    // the objects over and cuts the link.
    std::mutex gate;
    CObjectPool* pool = nullptr;
    Slot slots[kSlots];
  };
  // The caches of one thread, one per pool it used; at the thread's end their
  // objects go to the shared stacks (or are dropped beyond the capacity).
  struct ThreadCaches {
    std::vector<std::pair<uint64_t, std::shared_ptr<ThreadCache>>> list;
    std::vector<TypedLast*> typed;  // this thread's bound TypedLast of every class
    ~ThreadCaches() {
      t_Exited = true;
      t_Last = {};
      for (TypedLast* last : typed) *last = {};
      for (auto& entry : list) {
        std::vector<std::unique_ptr<T>> dropped;
        {
          std::lock_guard gate(entry.second->gate);
          if (CObjectPool* pool = entry.second->pool) pool->Absorb(*entry.second, dropped);
        }
      }
    }
  };
  // The pool this thread used last and its cache: the look-up of a class known
  // only at run time.
  struct Last {
    uint64_t id = 0;
    ThreadCache* cache = nullptr;
  };
  static inline std::atomic<uint64_t> s_NextId{0};
  static inline thread_local Last t_Last{};
  template <class T2>
  static inline thread_local TypedLast t_SlotOf{};
  static inline thread_local bool t_Exited = false;
  static inline thread_local ThreadCaches t_Caches;

  static std::size_t SlotIndex(const std::type_info& type) noexcept {
    return (reinterpret_cast<std::uintptr_t>(&type) >> 4) & (kSlots - 1);
  }

  // This thread's slot for the class, or null when the thread has no cache for this
  // pool (the pool is going, the thread is ending, or the cache is full of classes).
  Slot* LocalSlot(const std::type_info& type) {
    ThreadCache* cache = (t_Last.id == m_Id) ? t_Last.cache : LocalCache();
    if (!cache) [[unlikely]] return nullptr;
    Slot& slot = cache->slots[SlotIndex(type)];
    if (slot.type == &type) [[likely]] return &slot;
    return BindSlot(*cache, type);
  }

  [[gnu::noinline]] ThreadCache* LocalCache() {
    if (m_Dying || t_Exited) return nullptr;
    auto& list = t_Caches.list;
    for (auto& [id, cache] : list) {
      if (id == m_Id) {
        t_Last = {id, cache.get()};
        return cache.get();
      }
    }
    // Caches of pools that are gone are forgotten here.
    std::erase_if(list, [](auto& entry) {
      std::lock_guard gate(entry.second->gate);
      return entry.second->pool == nullptr;
    });
    auto cache = std::make_shared<ThreadCache>();
    cache->pool = this;
    {
      std::lock_guard guard(m_CachesLock);
      m_Caches.push_back(cache);
    }
    list.emplace_back(m_Id, cache);
    t_Last = {m_Id, cache.get()};
    return cache.get();
  }

  [[gnu::noinline]] Slot* BindSlot(ThreadCache& cache, const std::type_info& type) {
    const std::size_t first = SlotIndex(type);
    for (std::size_t i = 0; i < kSlots; ++i) {
      Slot& slot = cache.slots[(first + i) & (kSlots - 1)];
      if (slot.type == &type) return &slot;
      if (slot.type == nullptr) {
        std::lock_guard guard(m_Lock);
        slot.shared = &StackOf(type);
        slot.type = &type;
        return &slot;
      }
    }
    return nullptr;
  }

  // Recycles an object held as a T2. Most such objects are of class T2 exactly:
  // their slot is then known without reading the object, whose class is only
  // checked, so the look-up does not wait for the object's type to be loaded.
  template <class T2>
  [[gnu::always_inline]] void RecycleAsHeld(T2* obj) {
    const T& ref = *obj;
    if constexpr (!std::is_same_v<T2, T> && !std::is_abstract_v<T2>) {
      if (&typeid(ref) == &typeid(T2)) [[likely]] {
        if (KeepTyped<T2>(obj, Capacity)) [[likely]] return;
        KeepOwnedAs<T2>(obj, Capacity);
        return;
      }
    }
    const std::type_info& type = typeid(ref);
    if (KeepLocal(type, obj, Capacity)) [[likely]] return;
    KeepOwned(type, obj, Capacity);
  }

  // The recycle fast path: true when obj went into this thread's cache, with room
  // there and within the limit; it takes no lock and calls nothing.
  [[gnu::always_inline]] bool KeepLocal(const std::type_info& type, T* obj, int32_t limit) {
    if (t_Last.id != m_Id) [[unlikely]] return false;
    Slot& slot = t_Last.cache->slots[SlotIndex(type)];
    if (slot.type != &type) [[unlikely]] return false;
    return PushLocal(slot, obj, limit);
  }

  // The same for an object of class T2 exactly, through its slot found once.
  template <class T2>
  [[gnu::always_inline]] bool KeepTyped(T* obj, int32_t limit) {
    const TypedLast& last = t_SlotOf<T2>;
    if (last.id != m_Id) [[unlikely]] return false;
    return PushLocal(*last.slot, obj, limit);
  }

  // Onto this thread's slot, when there is room there and within the limit.
  [[gnu::always_inline]] bool PushLocal(Slot& slot, T* obj, int32_t limit) {
    assert(!Holds(slot, obj) && "object recycled twice");
    const int32_t n = slot.Count();
    if (n >= kLocal || n + slot.shared->size.load(std::memory_order_relaxed) > limit) [[unlikely]] return false;
    slot.items[n] = obj;
    slot.SetCount(n + 1);
    return true;
  }

  // Binds T2's slot for the typed fast paths, unless the thread has no cache here.
  template <class T2>
  [[gnu::noinline]] void BindTyped() {
    Slot* slot = LocalSlot(typeid(T2));
    if (!slot) return;
    TypedLast& last = t_SlotOf<T2>;
    if (!last.slot) t_Caches.typed.push_back(&last);
    last = {m_Id, slot};
  }

  // Keep for an object the caller has let go of, so its fast path needs no owner.
  [[gnu::noinline]] void KeepOwned(const std::type_info& type, T* obj, int32_t limit) {
    Keep(type, std::unique_ptr<T>(obj), limit);
  }
  template <class T2>
  [[gnu::noinline]] void KeepOwnedAs(T* obj, int32_t limit) {
    if (t_SlotOf<T2>.id != m_Id) BindTyped<T2>();
    Keep(typeid(T2), std::unique_ptr<T>(obj), limit);
  }

  // Files obj while the free objects this thread sees of its class number at most
  // limit; otherwise it is destroyed, after every lock and cache is left consistent.
  void Keep(const std::type_info& type, std::unique_ptr<T> obj, int32_t limit) {
    Slot* slot = LocalSlot(type);
    if (!slot) [[unlikely]] {
      KeepShared(type, std::move(obj), limit);
      return;
    }
    assert(!Holds(*slot, obj.get()) && "object recycled twice");
    const int32_t n = slot->Count();
    if (n < kLocal && n + slot->shared->size.load(std::memory_order_relaxed) <= limit) [[likely]] {
      slot->items[n] = obj.release();
      slot->SetCount(n + 1);
      return;
    }
    KeepSlow(*slot, std::move(obj), limit);
  }

  [[gnu::noinline]] void KeepSlow(Slot& slot, std::unique_ptr<T> obj, int32_t limit) {
    {
      std::lock_guard guard(m_Lock);
      Shared& shared = *slot.shared;
      int32_t n = slot.Count();
      if (n + static_cast<int32_t>(shared.items.size()) > limit) {
        shared.Sync();
        // Full: the object is destroyed below, outside the lock.
      } else {
        if (n == kLocal) {
          constexpr int32_t half = kLocal / 2;
          for (int32_t i = 0; i < half; ++i) shared.items.emplace_back(slot.items[i]);
          std::copy(slot.items + half, slot.items + kLocal, slot.items);
          n -= half;
          shared.Sync();
        }
        slot.items[n] = obj.release();
        slot.SetCount(n + 1);
        return;
      }
    }
  }

  void KeepShared(const std::type_info& type, std::unique_ptr<T> obj, int32_t limit) {
    std::lock_guard guard(m_Lock);
    Stack& stack = StackOf(type);
    assert(std::find(stack.items.begin(), stack.items.end(), obj) == stack.items.end() &&
           "object recycled twice");
    if (static_cast<int32_t>(stack.items.size()) <= limit) {
      stack.items.push_back(std::move(obj));
      stack.Sync();
      return;
    }
  }

  bool Holds(const Slot& slot, const T* obj) const {
    if (std::find(slot.items, slot.items + slot.Count(), obj) != slot.items + slot.Count()) return true;
    std::lock_guard guard(m_Lock);
    for (const auto& held : slot.shared->items)
      if (held.get() == obj) return true;
    return false;
  }

  template <class T2>
  [[gnu::noinline]] T* FetchSlow() {
    if (t_SlotOf<T2>.id != m_Id) BindTyped<T2>();
    if (T* obj = TakeNewest(typeid(T2))) return obj;
    return new T2();
  }

  // The fetch fast path: the newest object of this thread's cache when the thread
  // used this pool last and its cache holds one; it takes no lock and calls nothing.
  [[gnu::always_inline]] T* TakeLocal(const std::type_info& type) {
    if (t_Last.id != m_Id) [[unlikely]] return nullptr;
    Slot& slot = t_Last.cache->slots[SlotIndex(type)];
    if (slot.type != &type) [[unlikely]] return nullptr;
    return PopLocal(slot);
  }

  // The same for class T2 exactly, through its slot found once.
  template <class T2>
  [[gnu::always_inline]] T* TakeTyped() {
    const TypedLast& last = t_SlotOf<T2>;
    if (last.id != m_Id) [[unlikely]] return nullptr;
    return PopLocal(*last.slot);
  }

  [[gnu::always_inline]] static T* PopLocal(Slot& slot) {
    const int32_t n = slot.Count();
    if (n <= 0) [[unlikely]] return nullptr;
    slot.SetCount(n - 1);
    return slot.items[n - 1];
  }

  // The newest free object of the class, or null when none is free for this thread.
  T* TakeNewest(const std::type_info& type) {
    if (Slot* slot = LocalSlot(type)) [[likely]] {
      if (const int32_t n = slot->Count(); n > 0) [[likely]] {
        slot->SetCount(n - 1);
        return slot->items[n - 1];
      }
      return Refill(*slot);
    }
    std::lock_guard guard(m_Lock);
    Stack& stack = StackOf(type);
    if (stack.items.empty()) return nullptr;
    T* obj = stack.items.back().release();
    stack.items.pop_back();
    stack.Sync();
    return obj;
  }

  // Moves the newest half-cache of shared objects into the empty cache, keeping
  // their order, and hands out the newest.
  [[gnu::noinline]] T* Refill(Slot& slot) {
    if (slot.shared->size.load(std::memory_order_relaxed) == 0) return nullptr;
    std::lock_guard guard(m_Lock);
    auto& items = slot.shared->items;
    const int32_t take = std::min<int32_t>(static_cast<int32_t>(items.size()), kLocal / 2);
    if (take == 0) return nullptr;
    for (int32_t i = 0; i < take; ++i) slot.items[i] = items[items.size() - take + i].release();
    items.resize(items.size() - take);
    slot.shared->Sync();
    slot.SetCount(take - 1);
    return slot.items[take - 1];
  }

  void TakeAll(Slot& slot, std::vector<std::unique_ptr<T>>& into) {
    for (int32_t i = 0; i < slot.Count(); ++i) into.emplace_back(slot.items[i]);
    slot.SetCount(0);
  }

  // An ending thread's cache: its objects go to the shared stacks while the free
  // objects of their class, counted over the shared stack and every other thread's
  // cache, number Capacity or fewer; the rest are handed back to be dropped.
  void Absorb(ThreadCache& cache, std::vector<std::unique_ptr<T>>& dropped) {
    std::lock_guard caches(m_CachesLock);
    {
      std::lock_guard guard(m_Lock);
      for (Slot& slot : cache.slots) {
        if (!slot.shared) continue;
        int32_t free = static_cast<int32_t>(slot.shared->items.size());
        for (const auto& other : m_Caches)
          if (other.get() != &cache)
            for (const Slot& theirs : other->slots)
              if (theirs.shared == slot.shared) free += theirs.Count();
        for (int32_t i = 0; i < slot.Count(); ++i) {
          if (free <= Capacity) {
            slot.shared->items.emplace_back(slot.items[i]);
            ++free;
          } else {
            dropped.emplace_back(slot.items[i]);
          }
        }
        slot.SetCount(0);
        slot.shared->Sync();
      }
    }
    cache.pool = nullptr;
    std::erase_if(m_Caches, [&](const auto& held) { return held.get() == &cache; });
  }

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
    stack.items.reserve(static_cast<std::size_t>(std::max<int32_t>(Capacity, 0)) + 1);
    m_Dict.emplace(&type, &stack);
    return stack;
  }

  int32_t Count(const std::type_info& type) {
    Slot* slot = LocalSlot(type);
    std::lock_guard guard(m_Lock);
    if (slot) return slot->Count() + static_cast<int32_t>(slot->shared->items.size());
    return static_cast<int32_t>(StackOf(type).items.size());
  }

  std::unordered_map<const std::type_info*, Stack*> m_Dict;
  std::deque<Stack> m_Stacks;  // stable addresses for m_Dict and the threads' caches
  CacheSlot m_Cache[kCacheSize];
  // Held only for stack look-ups, pushes and pops; never while an object of T is
  // made or destroyed.
  mutable SpinLock m_Lock;
  const uint64_t m_Id;  // never reused, so a thread's cache of a gone pool never matches
  bool m_Dying = false;
  std::mutex m_CachesLock;  // m_Caches, for ending threads and the pool's end
  std::vector<std::shared_ptr<ThreadCache>> m_Caches;
};

}  // namespace Corvane
