#pragma once
// The process-wide pool of the per-turn objects: envelopes, the pooled KCP bodies,
// lockstep commands, game commands and triggers. One stack per run-time class,
// capacity 16: a recycled object is kept while its stack holds 16 or fewer, so at
// most 17 free objects of a class stay.
//
// Protocol records (protoc's classes, which cannot take a base of ours) and our own
// pooled objects (IM_Recycle) live in two type-keyed pools side by side; the pool
// picks the side from the class at compile time.
//
// A fetched object is held in a Handle whose deleter recycles it: an IM_Recycle
// object through its own Recycle, a record straight into this pool (a Command_Msg
// recycles its Command first).
#include <google/protobuf/message.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "framework/CObjectPool.h"
#include "protocol/IM_Recycle.h"

namespace Corvane {

class MessagePool {
 public:
  using Record = google::protobuf::Message;
  static constexpr int32_t DefaultCapacity = 16;

  struct Recycler {
    MessagePool* pool = nullptr;
    void operator()(IM_Recycle* obj) const { obj->Recycle(); }
    void operator()(Record* record) const { pool->Recycle(record); }
    // A final class's own Recycle is known without the virtual call, so it can be
    // inlined where the handle lets go.
    template <class T>
      requires std::is_final_v<T> && std::is_base_of_v<IM_Recycle, T>
    void operator()(T* obj) const {
      obj->T::Recycle();
    }
  };
  template <class T>
  using Handle = std::unique_ptr<T, Recycler>;

  // The shared pool, made on first use and kept to the end of the process (it is
  // never destroyed, so handles held by other statics stay valid, even while other
  // threads recycle into it as the process ends). Inline: every cycle asks for it,
  // and once it is made that costs one load.
  static MessagePool& Instance() {
    if (MessagePool* pool = s_Instance.load(std::memory_order_acquire)) [[likely]] return *pool;
    return MakeInstance();
  }

  explicit MessagePool(int32_t capacity);
  MessagePool(const MessagePool&) = delete;
  MessagePool& operator=(const MessagePool&) = delete;

  int32_t Capacity() const noexcept { return m_Records.Capacity; }

  // The newest free T, or a new one; the object keeps the values of its last use.
  template <class T>
  Handle<T> Fetch() {
    return Handle<T>(Take<T>(), Recycler{this});
  }

  // The same, owned by the caller, for an owner that recycles it itself.
  template <class T>
  [[gnu::always_inline]] T* Take() {
    return Side<T>().template Take<T>();
  }

  template <class T>
  int32_t GetPoolCount() {
    return Side<T>().template GetPoolCount<T>();
  }

  // Fills T's stack up to the capacity.
  template <class T>
  void EnsureCapacity() {
    Side<T>().template EnsureCapacity<T>();
  }

  // Takes ownership and files the object under its run-time class, or drops it.
  void Recycle(IM_Recycle* obj) {
    if (obj) m_Objects.Recycle(std::unique_ptr<IM_Recycle>(obj));
  }
  void Recycle(Record* record);
  // The same for one of our own objects of exactly class T, filed without asking
  // for its run-time class (a final class's Recycle uses it).
  template <class T>
    requires std::is_final_v<T> && std::is_base_of_v<IM_Recycle, T>
  void RecycleAs(T* obj) {
    m_Objects.RecycleAs(obj);
  }
  template <class T>
  void Recycle(Handle<T>&& handle) {
    handle.reset();
  }

  // Diagnostic hook that writes nothing; the typed form makes sure T's stack exists.
  void LogDetail() {}
  template <class T>
  void LogDetail() {
    Side<T>().template LogDetail<T>();
  }

 private:
  template <class T>
  auto& Side() {
    static_assert(std::is_base_of_v<Record, T> != std::is_base_of_v<IM_Recycle, T>,
                  "pooled classes are protocol records or IM_Recycle objects");
    if constexpr (std::is_base_of_v<Record, T>) {
      return m_Records;
    } else {
      return m_Objects;
    }
  }

  [[gnu::noinline]] static MessagePool& MakeInstance();
  static inline std::atomic<MessagePool*> s_Instance{nullptr};

  CObjectPool<Record> m_Records;
  CObjectPool<IM_Recycle> m_Objects;
};

template <class T>
using Pooled = MessagePool::Handle<T>;

}  // namespace Corvane
