#pragma once
// Growable array list that keeps its storage between uses. Indexes are checked
// against Count, so a stale index cannot read a slot past the live items.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "services/containers/Shortcuts.h"

namespace Corvane {

template <typename T>
class FastList {
 public:
  static constexpr int DefaultCapacity = 8;

  FastList() : FastList(DefaultCapacity) {}
  explicit FastList(int capacity) : innerArray(static_cast<std::size_t>(std::max(capacity, 0))) {}
  // The array becomes the storage, every element counted.
  explicit FastList(std::vector<T> array) : innerArray(std::move(array)), m_Count(static_cast<int>(innerArray.size())) {}
  FastList(const FastList& other) = default;
  FastList& operator=(const FastList& other) = default;
  FastList(FastList&&) noexcept = default;
  FastList& operator=(FastList&&) noexcept = default;

  int Count() const { return m_Count; }
  int Capacity() const { return static_cast<int>(innerArray.size()); }
  static constexpr bool IsValueType = std::is_trivially_copyable_v<T>;

  void Add(const T& item) {
    EnsureCapacity(m_Count + 1);
    innerArray[m_Count++] = item;
  }
  void AddRange(const FastList& items) { AddRange(items.innerArray, 0, items.m_Count); }
  void AddRange(const std::vector<T>& items) { AddRange(items, 0, static_cast<int>(items.size())); }
  void AddRange(const std::vector<T>& items, int start, int count) {
    if (start < 0 || count < 0 || start + count > static_cast<int>(items.size()))
      throw std::out_of_range("FastList::AddRange range");
    EnsureCapacity(m_Count + count + 1);
    std::copy_n(items.begin() + start, count, innerArray.begin() + m_Count);
    m_Count += count;
  }

  bool Remove(const T& item) {
    auto end = innerArray.begin() + m_Count;
    auto it = std::find(innerArray.begin(), end, item);
    if (it == end) return false;
    RemoveAt(static_cast<int>(it - innerArray.begin()));
    return true;
  }
  void RemoveAt(int index) {
    CheckIndex(index);
    std::move(innerArray.begin() + index + 1, innerArray.begin() + m_Count, innerArray.begin() + index);
    innerArray[--m_Count] = T{};
  }
  bool Contains(const T& item) const {
    auto end = innerArray.begin() + m_Count;
    return std::find(innerArray.begin(), end, item) != end;
  }
  void Reverse() { std::reverse(innerArray.begin(), innerArray.begin() + m_Count); }

  std::vector<T> ToArray() const { return std::vector<T>(innerArray.begin(), innerArray.begin() + m_Count); }
  std::vector<T> TrimmedArray() const { return ToArray(); }

  T& operator[](int index) { CheckIndex(index); return innerArray[index]; }
  const T& operator[](int index) const { CheckIndex(index); return innerArray[index]; }

  void Clear() {
    if constexpr (!IsValueType) std::fill(innerArray.begin(), innerArray.end(), T{});
    m_Count = 0;
  }
  void FastClear() { m_Count = 0; }

  // The target takes this list's items, count and capacity.
  void CopyTo(FastList& target) const {
    if (target.Capacity() < Capacity()) target.innerArray.resize(innerArray.size());
    std::copy_n(innerArray.begin(), m_Count, target.innerArray.begin());
    target.m_Count = m_Count;
  }
  void Enumerate(FastList& output) const {
    output.FastClear();
    output.AddRange(*this);
  }

  void EnsureCapacity(int min) {
    if (Capacity() >= min) return;
    innerArray.resize(static_cast<std::size_t>(std::max(Capacity() * 2, min)));
  }

  T* begin() { return innerArray.data(); }
  T* end() { return innerArray.data() + m_Count; }
  const T* begin() const { return innerArray.data(); }
  const T* end() const { return innerArray.data() + m_Count; }

  std::string ToString() const { return Shortcuts::ItemsText("FastList", innerArray, m_Count); }

 private:
  void CheckIndex(int index) const {
    if (index < 0 || index >= m_Count) throw std::out_of_range("FastList index " + std::to_string(index));
  }

  std::vector<T> innerArray;
  int m_Count = 0;
};

}  // namespace Corvane
