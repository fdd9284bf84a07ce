/*
 * Stores items in a growable array and hands out their indices as handles. RemoveAt pushes the
 * freed index on a stack, Add pops from that stack before it raises the peak, and InsertAt pushes
 * the indices it skips. Searches and enumeration run up to the peak and pass over free slots.
 */
#pragma once
// Slot bucket: items keep their slot index until removed, freed slots are reused
// most-recent first.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/containers/FastList.h"
#include "services/containers/FastStack.h"

namespace Corvane {

template <typename T>
class FastBucket {
 public:
  FastBucket() : FastBucket(8) {}
  explicit FastBucket(int capacity)
      : innerArray(static_cast<std::size_t>(std::max(capacity, 1))), arrayAllocation(innerArray.size(), false) {}

  int Count() const { return m_Count; }
  int Capacity() const { return static_cast<int>(innerArray.size()); }
  int PeakCount() const { return m_PeakCount; }
  const FastStack<int>& OpenSlots() const { return m_OpenSlots; }

  int Add(const T& item) {
    int index = m_OpenSlots.Count() > 0 ? m_OpenSlots.Pop() : m_PeakCount++;
    CheckCapacity(index + 1);
    arrayAllocation[index] = true;
    innerArray[index] = item;
    ++m_Count;
    return index;
  }

  // Puts the item at a slot chosen by the caller. An occupied slot is overwritten and the count
  // stays the same.
  void InsertAt(const T& item, int index) {
    if (index < 0) throw std::out_of_range("FastBucket::InsertAt index " + std::to_string(index));
    if (index < Capacity() && arrayAllocation[index]) {
      innerArray[index] = item;
      return;
    }
    CheckCapacity(index + 1);
    if (index < m_PeakCount) {
      TakeOpenSlot(index);
    } else {
      // With a peak of 3, inserting at 5 opens slots 3 and 4 and moves the peak to 6; the next Add
      // then gets slot 4.
      for (int free = m_PeakCount; free < index; ++free) m_OpenSlots.Add(free);
      m_PeakCount = index + 1;
    }
    ++m_Count;
    innerArray[index] = item;
    arrayAllocation[index] = true;
  }

  // Looks only at occupied slots, so a stale value left in a free slot cannot
  // hide the live one.
  bool Remove(const T& item) {
    for (int i = 0; i < m_PeakCount; ++i) {
      if (arrayAllocation[i] && innerArray[i] == item) {
        RemoveAt(i);
        return true;
      }
    }
    return false;
  }

  void RemoveAt(int index) {
    // Must come before the push: freeing a slot twice would put its index on the stack twice and
    // hand it to two items.
    CheckOccupied(index);
    m_OpenSlots.Add(index);
    arrayAllocation[index] = false;
    // Lets go of whatever the item held now, not when the slot is reused.
    innerArray[index] = T{};
    --m_Count;
  }

  // For callers whose index may be out of date: returns false, where RemoveAt would throw, if the
  // slot is free or now holds a different item.
  bool SafeRemoveAt(int index, const T& item) {
    if (!ContainsAt(index, item)) return false;
    RemoveAt(index);
    return true;
  }

  bool ContainsAt(int index, const T& item) const {
    return index >= 0 && index < m_PeakCount && arrayAllocation[index] && innerArray[index] == item;
  }

  // Growth in Add or InsertAt moves the items, so don't keep the reference across those calls;
  // keep the index.
  T& operator[](int index) { CheckOccupied(index); return innerArray[index]; }
  const T& operator[](int index) const { CheckOccupied(index); return innerArray[index]; }

  void Clear() {
    std::fill(innerArray.begin(), innerArray.end(), T{});
    FastClear();
  }
  // Leaves the old values in their slots, so what they own lives on until overwritten; Clear
  // resets them first.
  void FastClear() {
    std::fill(arrayAllocation.begin(), arrayAllocation.end(), false);
    SoftClear();
  }
  // Slots are handed out from 0 again and overwrite what they held.
  void SoftClear() {
    m_OpenSlots.FastClear();
    m_PeakCount = 0;
    m_Count = 0;
  }

  // Replaces the output's contents; items come in slot order, which differs from insertion order
  // once slots are reused.
  void Enumerate(FastList<T>& output) const {
    output.FastClear();
    for (int i = 0; i < m_PeakCount; ++i)
      if (arrayAllocation[i]) output.Add(innerArray[i]);
  }

 private:
  void CheckCapacity(int min) {
    // Grows already when min equals the capacity: with 8 slots, filling index 7 asks for 8 and
    // doubles the arrays to 16. Both arrays must keep the same size.
    if (min < Capacity()) return;
    std::size_t grown = static_cast<std::size_t>(std::max(Capacity() * 2, min));
    innerArray.resize(grown);
    arrayAllocation.resize(grown, false);
  }
  void CheckOccupied(int index) const {
    if (index < 0 || index >= m_PeakCount || !arrayAllocation[index])
      throw std::out_of_range("FastBucket slot " + std::to_string(index) + " is empty");
  }
  // Takes one free slot out of the stack, keeping the others in their order.
  void TakeOpenSlot(int index) {
    // If the index stayed on the stack, a later Add would pop it and overwrite the inserted item.
    // The rebuild takes time linear in the number of open slots.
    FastStack<int> kept(m_OpenSlots.Capacity());
    for (int i = 0; i < m_OpenSlots.Count(); ++i)
      if (m_OpenSlots[i] != index) kept.Add(m_OpenSlots[i]);
    m_OpenSlots = std::move(kept);
  }

  std::vector<T> innerArray;
  std::vector<bool> arrayAllocation;
  int m_Count = 0;
  int m_PeakCount = 0;
  FastStack<int> m_OpenSlots;
};

}  // namespace Corvane
