#pragma once
// Null-free reads and small edits of possibly empty lists.
#include <utility>
#include <vector>

namespace Corvane {

class ListExtensions {
 public:
  ListExtensions() = delete;

  template <class T>
  static T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
  }
  template <class T>
  static T PopFirst(std::vector<T>& list) {
    if (list.empty()) return T{};
    T value = std::move(list.front());
    list.erase(list.begin());
    return value;
  }
  template <class T>
  static T PopLast(std::vector<T>& list) {
    if (list.empty()) return T{};
    T value = std::move(list.back());
    list.pop_back();
    return value;
  }
  // The elements themselves are shared when they are pointers, as for any copy.
  template <class T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }
  template <class T>
  static void SwitchPlaces(std::vector<T>& list, int indexOne, int indexTwo) {
    const int count = static_cast<int>(list.size());
    if (indexOne == indexTwo || indexOne < 0 || indexTwo < 0 || indexOne >= count || indexTwo >= count)
      return;
    std::swap(list[static_cast<std::size_t>(indexOne)], list[static_cast<std::size_t>(indexTwo)]);
  }
};

}  // namespace Corvane
