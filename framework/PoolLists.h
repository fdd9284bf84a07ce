#pragma once
// The free and used lists of a growing pool. Every item is in exactly one list;
// taking and returning move list nodes and allocate nothing. The counts are kept in
// atomics so that other threads may read them.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Corvane {

template <class Item>
class PoolLists {
 public:
  bool HasFree() const { return !m_Free.empty(); }
  size_t FreeCount() const { return m_FreeCount.load(std::memory_order_relaxed); }
  size_t UsedCount() const { return m_UsedCount.load(std::memory_order_relaxed); }

  void AddFree(Item item) {
    m_Free.push_back(std::move(item));
    Counted();
  }

  // Moves the first free item to the end of the used list and returns it.
  Item& TakeFree() {
    m_Used.splice(m_Used.end(), m_Free, m_Free.begin());
    Counted();
    return m_Used.back();
  }

  // Moves the first used item that matches back to the end of the free list.
  template <class Match>
  bool Return(Match&& match) {
    for (auto it = m_Used.begin(); it != m_Used.end(); ++it) {
      if (match(*it)) {
        m_Free.splice(m_Free.end(), m_Used, it);
        Counted();
        return true;
      }
    }
    return false;
  }

  // Debug builds: a description of the first broken invariant (counts that differ
  // from the lists; for items that are pointers, one object in the lists twice,
  // free and in use or twice in one list), or empty when all hold. Release builds
  // check nothing.
  std::string Validate() const {
#ifndef NDEBUG
    if (FreeCount() != m_Free.size() || UsedCount() != m_Used.size()) return "the counts differ from the lists";
    if constexpr (std::is_pointer_v<Item> || requires(const Item& i) { i.get(); }) {
      std::vector<std::pair<const void*, bool>> held;  // object, free
      for (const Item& i : m_Free) held.emplace_back(Address(i), true);
      for (const Item& i : m_Used) held.emplace_back(Address(i), false);
      std::erase_if(held, [](const auto& h) { return h.first == nullptr; });
      std::sort(held.begin(), held.end());
      for (size_t k = 1; k < held.size(); ++k) {
        if (held[k].first != held[k - 1].first) continue;
        return held[k].second != held[k - 1].second ? "an object both free and in use" : "an object twice in one list";
      }
    }
#endif
    return {};
  }

  // Empties both lists and hands their items over, free ones first.
  std::list<Item> TakeAll() {
    std::list<Item> all = std::move(m_Free);
    all.splice(all.end(), m_Used);
    m_Free.clear();
    m_Used.clear();
    Counted();
    return all;
  }

 private:
  static const void* Address(const Item& item) {
    if constexpr (std::is_pointer_v<Item>)
      return item;
    else
      return item.get();
  }

  void Counted() {
    m_FreeCount.store(m_Free.size(), std::memory_order_relaxed);
    m_UsedCount.store(m_Used.size(), std::memory_order_relaxed);
  }

  std::list<Item> m_Free;
  std::list<Item> m_Used;
  std::atomic<size_t> m_FreeCount{0};
  std::atomic<size_t> m_UsedCount{0};
};

}  // namespace Corvane
