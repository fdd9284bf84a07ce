#pragma once
// A map from unsigned 32-bit ids to values with open addressing: one multiply and
// a short probe per lookup, no division and no allocation once it has grown. Keys
// are only added or all cleared at once, never erased one by one. Iteration order
// is the slots' order, which is not meaningful.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Corvane {

template <class V>
class FlatIdMap {
 public:
  struct Slot {
    uint32_t first = 0;
    V second{};
    bool used = false;
  };

  V* find(uint32_t key) {
    if (m_Slots.empty()) return nullptr;
    for (std::size_t i = Home(key);; i = (i + 1) & m_Mask) {
      Slot& s = m_Slots[i];
      if (!s.used) return nullptr;
      if (s.first == key) return &s.second;
    }
  }
  const V* find(uint32_t key) const { return const_cast<FlatIdMap*>(this)->find(key); }

  // Adds the key unless present; returns the stored value.
  V& emplace(uint32_t key, V value) {
    if (V* found = find(key)) return *found;
    if ((m_Size + 1) * 2 > m_Slots.size()) Grow();
    for (std::size_t i = Home(key);; i = (i + 1) & m_Mask) {
      Slot& s = m_Slots[i];
      if (!s.used) {
        s.first = key;
        s.second = std::move(value);
        s.used = true;
        ++m_Size;
        return s.second;
      }
    }
  }

  V& at(uint32_t key) {
    V* found = find(key);
    if (!found) throw std::out_of_range("id not in map");
    return *found;
  }
  const V& at(uint32_t key) const { return const_cast<FlatIdMap*>(this)->at(key); }
  std::size_t count(uint32_t key) const { return find(key) ? 1 : 0; }
  std::size_t size() const noexcept { return m_Size; }
  bool empty() const noexcept { return m_Size == 0; }

  void clear() {
    m_Slots.clear();
    m_Mask = 0;
    m_Size = 0;
  }

  // Visits every (key, value) pair.
  template <class Fn>
  void for_each(Fn&& fn) {
    for (Slot& s : m_Slots)
      if (s.used) fn(s.first, s.second);
  }

 private:
  std::size_t Home(uint32_t key) const {
    // Fibonacci hashing spreads consecutive ids over the table.
    return static_cast<std::size_t>((key * 2654435769u) >> 7) & m_Mask;
  }

  void Grow() {
    std::vector<Slot> old = std::move(m_Slots);
    const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
    m_Slots = std::vector<Slot>(capacity);
    m_Mask = capacity - 1;
    m_Size = 0;
    for (Slot& s : old)
      if (s.used) emplace(s.first, std::move(s.second));
  }

  std::vector<Slot> m_Slots;
  std::size_t m_Mask = 0;
  std::size_t m_Size = 0;
};

}  // namespace Corvane
