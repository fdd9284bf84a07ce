#pragma once
// FNV-1a over the bytes of plain values: the worlds' state hashes. Values go in at a
// fixed width (no std::size_t: it is 4 bytes on 32-bit ARM) and never as floats
// computed from the match, so every client makes the same digest.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Corvane {

class StateDigest {
 public:
  StateDigest() = default;
  // Goes on from an earlier digest's value.
  explicit StateDigest(uint64_t value) : m_Value(value) {}

  template <class T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>, "hash plain values");
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      m_Value ^= p[i];
      m_Value *= 1099511628211ull;
    }
  }
  uint64_t Value() const { return m_Value; }

 private:
  uint64_t m_Value = 1469598103934665603ull;
};

}  // namespace Corvane
