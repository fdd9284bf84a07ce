#pragma once
// Null-free reads of possibly empty arrays.
#include <iterator>
#include <type_traits>

namespace Corvane {

class ArrayExtensions {
 public:
  ArrayExtensions() = delete;

  template <class Array>
  static auto First(const Array& array) -> std::decay_t<decltype(*std::begin(array))> {
    using T = std::decay_t<decltype(*std::begin(array))>;
    return std::size(array) == 0 ? T{} : *std::begin(array);
  }
  template <class Array>
  static auto Last(const Array& array) -> std::decay_t<decltype(*std::begin(array))> {
    using T = std::decay_t<decltype(*std::begin(array))>;
    return std::size(array) == 0 ? T{} : *std::prev(std::end(array));
  }
};

}  // namespace Corvane
