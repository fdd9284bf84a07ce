#pragma once
// A binary min-heap. Items order themselves: a CompareTo member when T has one,
// else operator<=>; a negative result comes first. Push and Pop hold the queue's
// lock; the readers take it too, so any thread may use the queue.
#include <compare>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Corvane {

template <class T>
class PriorityQueue {
 public:
  PriorityQueue() = default;

  void Push(T item) {
    std::lock_guard lock(m_Lock);
    items.push_back(std::move(item));
    SiftUp(items.size() - 1);
  }

  T Pop() {
    std::lock_guard lock(m_Lock);
    if (items.empty()) throw std::out_of_range("PriorityQueue is empty");
    T last = std::move(items.back());
    items.pop_back();
    if (items.empty()) return last;
    T result = std::move(items[0]);
    // Move the smaller child up until the hole is a leaf (the right child wins ties),
    // then put the last item there and let it rise.
    size_t hole = 0;
    for (;;) {
      const size_t left = 2 * hole + 1;
      if (left >= items.size()) break;
      const size_t right = left + 1;
      const size_t child = right < items.size() && Compare(items[right], items[left]) <= 0 ? right : left;
      items[hole] = std::move(items[child]);
      hole = child;
    }
    items[hole] = std::move(last);
    SiftUp(hole);
    return result;
  }

  T First() const {
    std::lock_guard lock(m_Lock);
    if (items.empty()) throw std::out_of_range("PriorityQueue is empty");
    return items[0];
  }

  bool Empty() const {
    std::lock_guard lock(m_Lock);
    return items.empty();
  }

  bool Contains(const T& item) const {
    std::lock_guard lock(m_Lock);
    for (const auto& held : items) {
      if (held == item) return true;
    }
    return false;
  }

  size_t Count() const {
    std::lock_guard lock(m_Lock);
    return items.size();
  }

 private:
  static int Compare(const T& a, const T& b) {
    if constexpr (requires { a.CompareTo(b); }) {
      return a.CompareTo(b);
    } else {
      const auto order = a <=> b;
      return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
  }

  void SiftUp(size_t at) {
    T item = std::move(items[at]);
    while (at > 0) {
      const size_t parent = (at - 1) / 2;
      if (Compare(items[parent], item) <= 0) break;
      items[at] = std::move(items[parent]);
      at = parent;
    }
    items[at] = std::move(item);
  }

  mutable std::mutex m_Lock;
  std::vector<T> items;
};

}  // namespace Corvane
