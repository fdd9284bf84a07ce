/*
 * Swaps two values through a type's own swap, else std::swap.
 */
#pragma once
#include <utility>

namespace Corvane {

class Utility {
 public:
  Utility() = default;

  template <class T>
  static void Swap(T& a, T& b) noexcept {
    using std::swap;
    swap(a, b);
  }
};

}  // namespace Corvane
