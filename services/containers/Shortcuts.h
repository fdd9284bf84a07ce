#pragma once
// Bit and array helpers shared by the fast containers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace Corvane {

struct Shortcuts {
  // Moves elements [min, max) to start at min + amount; the ranges may overlap.
  template <typename T>
  static void Shift(std::vector<T>& array, int min, int max, int amount) {
    if (amount == 0 || max <= min) return;
    auto first = array.begin() + min;
    auto last = array.begin() + max;
    if (amount > 0)
      std::move_backward(first, last, last + amount);
    else
      std::move(first, last, first + amount);
  }

  // "<kind><T>" alone for no items, else followed by ": " and the items joined by ", ".
  template <typename T>
  static std::string ItemsText(const char* kind, const std::vector<T>& items, int count) {
    std::ostringstream out;
    out << kind << "<" << typeid(T).name() << ">";
    if (count == 0) return out.str();
    out << ": ";
    for (int i = 0; i < count; ++i) out << (i ? ", " : "") << items[i];
    return out.str();
  }

  template <typename T>
  static void ClearArray(std::vector<T>& array) {
    std::fill(array.begin(), array.end(), T{});
  }

  static void SetBitTrue(std::uint64_t& mask, int bit) { mask |= std::uint64_t{1} << (bit & 63); }
  static void SetBitFalse(std::uint64_t& mask, int bit) { mask &= ~(std::uint64_t{1} << (bit & 63)); }
  static bool GetBit(std::uint64_t mask, int bit) { return (mask >> (bit & 63)) & 1u; }

  static void SetBitTrue(std::uint32_t& mask, int bit) { mask |= std::uint32_t{1} << (bit & 31); }
  static void SetBitFalse(std::uint32_t& mask, int bit) { mask &= ~(std::uint32_t{1} << (bit & 31)); }
  static bool GetBit(std::uint32_t mask, int bit) { return (mask >> (bit & 31)) & 1u; }
};

}  // namespace Corvane
