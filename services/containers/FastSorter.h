#pragma once
// Items kept in ascending order inside a sliding window of the storage, so that
// both ends can be taken off without moving the rest.
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "services/containers/Shortcuts.h"

namespace Corvane {

template <typename T>
using SortCompare = std::function<int(const T&, const T&)>;

template <typename T>
class FastSorter {
 public:
  static constexpr int defaultCapacity = 4;

  static int CompareWithIComparable(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

  FastSorter() : FastSorter(&FastSorter::CompareWithIComparable) {}
  explicit FastSorter(SortCompare<T> comparer) : innerArray(defaultCapacity), Comparer(std::move(comparer)) {}

  int Count() const { return m_Count; }
  int Capacity() const { return static_cast<int>(innerArray.size()); }
  int Offset() const { return _offset; }

  void Add(const T& item) {
    int lo = 0, hi = m_Count;
    while (lo < hi) {
      int mid = lo + (hi - lo) / 2;
      int c = Comparer(item, innerArray[_offset + mid]);
      if (c < 0) {
        hi = mid;
      } else if (c > 0) {
        lo = mid + 1;
      } else {
        lo = mid + 1;  // right after the equal item found
        break;
      }
    }
    Insert(item, lo);
    ++m_Count;
  }

  T PopMin() {
    CheckNotEmpty();
    T item = std::move(innerArray[_offset]);
    innerArray[_offset] = T{};
    ++_offset;
    if (--m_Count == 0) _offset = 0;
    return item;
  }
  T PopMax() {
    CheckNotEmpty();
    --m_Count;
    T item = std::move(innerArray[_offset + m_Count]);
    innerArray[_offset + m_Count] = T{};
    if (m_Count == 0) _offset = 0;
    return item;
  }
  const T& PeekMin() const { CheckNotEmpty(); return innerArray[_offset]; }
  const T& PeekMax() const { CheckNotEmpty(); return innerArray[_offset + m_Count - 1]; }

  void Clear(bool fast) {
    if (!fast) std::fill(innerArray.begin() + _offset, innerArray.begin() + _offset + m_Count, T{});
    m_Count = 0;
    _offset = 0;
  }

 private:
  void Insert(const T& item, int place) {
    int index = _offset + place;
    bool shiftLeft = false;
    if (_offset + m_Count >= Capacity()) {
      if (_offset == 0)
        CheckCapacity(m_Count + 1);
      else
        shiftLeft = true;
    }
    if (m_Count > 0) {
      if (shiftLeft || (place + 1 <= m_Count - place && _offset > 0)) {
        Shortcuts::Shift(innerArray, _offset, index, -1);
        --_offset;
      } else {
        Shortcuts::Shift(innerArray, index, _offset + m_Count, 1);
      }
    }
    innerArray[_offset + place] = item;
  }
  void CheckCapacity(int min) {
    if (Capacity() >= min) return;
    innerArray.resize(static_cast<std::size_t>(std::max(Capacity() * 2, min)));
  }
  void CheckNotEmpty() const {
    if (m_Count == 0) throw std::out_of_range("FastSorter is empty");
  }

  std::vector<T> innerArray;
  SortCompare<T> Comparer;
  int m_Count = 0;
  int _offset = 0;
};

}  // namespace Corvane
