#pragma once
// Ring-buffer queue; head == tail both when empty and when full, Count tells apart.
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Corvane {

template <typename T>
class FastQueue {
 public:
  FastQueue() : FastQueue(8) {}
  explicit FastQueue(int capacity) : innerArray(static_cast<std::size_t>(std::max(capacity, 1))) {}

  int Count() const { return m_Count; }
  int Capacity() const { return static_cast<int>(innerArray.size()); }
  int Head() const { return head; }
  int Tail() const { return tail; }

  void Add(const T& item) {
    if (head == tail) SetCapacity(m_Count + 1);  // only grows a full queue
    innerArray[tail] = item;
    tail = Next(tail);
    ++m_Count;
  }
  T Pop() {
    CheckNotEmpty();
    T item = std::move(innerArray[head]);
    innerArray[head] = T{};
    head = Next(head);
    --m_Count;
    return item;
  }
  void Remove() {
    CheckNotEmpty();
    innerArray[head] = T{};
    head = Next(head);
    --m_Count;
  }
  const T& Peek() const {
    CheckNotEmpty();
    return innerArray[head];
  }
  const T& PeekTail() const {
    CheckNotEmpty();
    return innerArray[tail == 0 ? Capacity() - 1 : tail - 1];
  }

  // Relocates the items, oldest first, to the start of the new storage.
  void SetCapacity(int min) {
    if (Capacity() >= min) return;
    std::vector<T> grown(static_cast<std::size_t>(std::max(Capacity() * 2, min)));
    for (int i = 0; i < m_Count; ++i) grown[i] = std::move(innerArray[(head + i) % Capacity()]);
    innerArray = std::move(grown);
    head = 0;
    tail = m_Count;
  }

  void FullClear() {
    std::fill(innerArray.begin(), innerArray.end(), T{});
    FastClear();
  }
  void FastClear() { m_Count = head = tail = 0; }

  std::vector<T> ToArray() const {
    std::vector<T> out;
    out.reserve(static_cast<std::size_t>(m_Count));
    for (int i = 0; i < m_Count; ++i) out.push_back(innerArray[(head + i) % Capacity()]);
    return out;
  }

 private:
  int Next(int index) const { return index + 1 == Capacity() ? 0 : index + 1; }
  void CheckNotEmpty() const {
    if (m_Count == 0) throw std::out_of_range("FastQueue is empty");
  }

  std::vector<T> innerArray;
  int head = 0;
  int tail = 0;
  int m_Count = 0;
};

}  // namespace Corvane
