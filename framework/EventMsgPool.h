#pragma once
// Synchronous dispatch by unsigned 32-bit id: every listener of an id is called at
// once, in registration order, with a sender and a parameter. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/EventBase.h"
#include "framework/FlatIdMap.h"

namespace Corvane {

template <class T0, class T1>
class EventMsgPool {
 public:
  using Action = EventAction<T0, T1>;
  using Entry = EventBase<T0, T1>;
  using Map = FlatIdMap<std::unique_ptr<Entry>>;

  EventMsgPool() = default;
  EventMsgPool(const EventMsgPool&) = delete;
  EventMsgPool& operator=(const EventMsgPool&) = delete;
  virtual ~EventMsgPool() = default;

  // Forgets every id and listener. During a firing the entries being walked are
  // kept aside until the outermost firing returns, so that walk finishes over its
  // detached list.
  virtual void Clear() {
    if (m_Firing > 0) {
      m_dict_evts.for_each([this](uint32_t, std::unique_ptr<Entry>& e) { m_Detached.push_back(std::move(e)); });
      m_Firing |= kHoldsDetached;
    }
    m_dict_evts.clear();
    m_LastEntry = nullptr;
  }

  // Registers eact for id; an empty listener is ignored.
  virtual void AddEvent(uint32_t id, const Action& eact) {
    if (!eact) return;
    if (auto* found = m_dict_evts.find(id)) {
      (*found)->AddListener(eact);
      return;
    }
    auto entry = std::make_unique<Entry>();
    entry->EventId(id);
    entry->AddListener(eact);
    m_dict_evts.emplace(id, std::move(entry));
  }

  // Unregisters eact from id; the entry stays even when it becomes empty.
  void RemoveEvent(uint32_t id, const Action& eact) {
    if (auto* found = m_dict_evts.find(id)) (*found)->RemoveListener(eact);
  }

  virtual void FireEvent(uint32_t id, T0 t0, T1 t1) {
    // The entry stays where it is while it fires: the map may grow meanwhile, but
    // the entry itself is held by pointer.
    Entry* entry = m_LastEntry != nullptr && m_LastId == id ? m_LastEntry : Find(id);
    if (!entry) return;
    FiringScope scope(*this);
    // Not through the virtual table: the pool makes every entry itself, as an Entry.
    entry->Entry::Invoke(t0, t1);
  }

  // Read-only: the pool keeps a pointer to the entry it fired last, which only
  // Clear may invalidate.
  const Map& DictEvents() const noexcept { return m_dict_evts; }

 private:
  struct FiringScope {
    explicit FiringScope(EventMsgPool& p) : pool(p) { ++pool.m_Firing; }
    // One decrement and one compare on the way out of every firing: the count
    // reaches exactly kHoldsDetached only when the outermost firing returns with
    // entries kept aside.
    ~FiringScope() {
      if (--pool.m_Firing == kHoldsDetached) [[unlikely]] pool.ReleaseDetached();
    }
    EventMsgPool& pool;
  };

  // Set in m_Firing while m_Detached holds entries; the count of firings under way
  // is in the bits below.
  static constexpr unsigned kHoldsDetached = 1u << 31;

  // A firing's lookup; an id is usually fired many times in a row (a turn's frame
  // answers, a window's ticks), so the last entry found is remembered. Entries live
  // until Clear, which forgets it.
  Entry* Find(uint32_t id) {
    auto* found = m_dict_evts.find(id);
    if (!found) return nullptr;
    m_LastId = id;
    m_LastEntry = found->get();
    return m_LastEntry;
  }

  [[gnu::noinline]] void ReleaseDetached() {
    m_Firing = 0;
    // Taken out first: a listener's state that ends here may use the pool again.
    const auto gone = std::move(m_Detached);
    m_Detached.clear();
  }

  Map m_dict_evts;
  Entry* m_LastEntry = nullptr;  // the entry of m_LastId, while it lives
  uint32_t m_LastId = 0;
  unsigned m_Firing = 0;  // firings under way, plus kHoldsDetached
  std::vector<std::unique_ptr<Entry>> m_Detached;  // entries cleared while being fired
};

}  // namespace Corvane
