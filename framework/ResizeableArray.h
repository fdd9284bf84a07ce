#pragma once
// An array whose length is always its element count; it grows by one on Append and
// shrinks on removal. Elements are usually object handles (pointers): Contains
// compares the objects' values, Remove their identity.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Corvane {

template <class T>
class ResizeableArray {
 public:
  explicit ResizeableArray(int32_t initCount) : mArray(initCount > 0 ? static_cast<size_t>(initCount) : 0) {}

  const T& operator[](int32_t index) const { return mArray[Checked(index)]; }
  int32_t Count() const { return static_cast<int32_t>(mArray.size()); }

  void Append(T itemToAdd) { mArray.push_back(std::move(itemToAdd)); }

  // Every element becomes empty; the length stays.
  void Clear() {
    for (auto& element : mArray) element = T{};
  }

  // Removes every element that is that very object.
  void Remove(const T& itemToRemove) {
    mArray.erase(std::remove_if(mArray.begin(), mArray.end(),
                                [&](const T& element) { return SameObject(element, itemToRemove); }),
                 mArray.end());
  }

  void RemoveAt(int32_t index) { mArray.erase(mArray.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }

  bool Contains(const T& item) const {
    return std::any_of(mArray.begin(), mArray.end(), [&](const T& element) { return Equal(element, item); });
  }

 private:
  size_t Checked(int32_t index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("Index was outside the bounds of the array.");
    return static_cast<size_t>(index);
  }

  static bool SameObject(const T& a, const T& b) {
    if constexpr (std::is_pointer_v<T> || requires { a.get(); }) {
      return a == b;
    } else {
      return &a == &b || a == b;
    }
  }

  static bool Equal(const T& a, const T& b) {
    if constexpr (std::is_pointer_v<T> || requires { a.get(); }) {
      if (a == b) return true;
      if (!a || !b) return false;
      if constexpr (requires { *a == *b; }) {
        return *a == *b;
      } else {
        return false;
      }
    } else {
      return a == b;
    }
  }

  std::vector<T> mArray;
};

}  // namespace Corvane
