#pragma once
// Array-backed stack; the top item sits at Count - 1.
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "services/containers/Shortcuts.h"

namespace Corvane {

template <typename T>
class FastStack {
 public:
  static constexpr int DefaultCapacity = 8;

  FastStack() : FastStack(DefaultCapacity) {}
  explicit FastStack(int capacity) : innerArray(static_cast<std::size_t>(std::max(capacity, 0))) {}

  int Count() const { return m_Count; }
  int Capacity() const { return static_cast<int>(innerArray.size()); }

  void Add(const T& item) {
    EnsureCapacity(m_Count + 1);
    innerArray[m_Count++] = item;
  }
  T Pop() {
    if (m_Count == 0) throw std::out_of_range("FastStack::Pop on an empty stack");
    T item = std::move(innerArray[--m_Count]);
    innerArray[m_Count] = T{};
    return item;
  }
  const T& Peek() const {
    if (m_Count == 0) throw std::out_of_range("FastStack::Peek on an empty stack");
    return innerArray[m_Count - 1];
  }
  void EnsureCapacity(int min) {
    if (Capacity() >= min) return;
    innerArray.resize(static_cast<std::size_t>(std::max(Capacity() * 2, min)));
  }

  T& operator[](int index) { CheckIndex(index); return innerArray[index]; }
  const T& operator[](int index) const { CheckIndex(index); return innerArray[index]; }

  void Clear() {
    innerArray.assign(innerArray.size(), T{});
    m_Count = 0;
  }
  void FastClear() { m_Count = 0; }

  std::string ToString() const { return Shortcuts::ItemsText("FastStack", innerArray, m_Count); }

 private:
  void CheckIndex(int index) const {
    if (index < 0 || index >= m_Count) throw std::out_of_range("FastStack index " + std::to_string(index));
  }

  std::vector<T> innerArray;
  int m_Count = 0;
};

}  // namespace Corvane
