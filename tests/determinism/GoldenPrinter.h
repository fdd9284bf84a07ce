#pragma once
// Prints results as text lines that must be byte-identical on every platform. Long
// sweeps are folded into a 64-bit FNV-1a digest so the output stays short.
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace Determinism {

class Digest {
 public:
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      m_hash ^= (v >> (8 * i)) & 0xffu;
      m_hash *= 1099511628211u;
    }
  }
  void Add(std::int64_t v) { Add(static_cast<std::uint64_t>(v)); }
  void Add(int v) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void Add(float v) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
  std::uint64_t Value() const { return m_hash; }

 private:
  std::uint64_t m_hash = 14695981039346656037u;
};

inline void PrintDigest(const char* name, const Digest& d) { std::printf("%s %016" PRIx64 "\n", name, d.Value()); }
inline void PrintRaw(const char* name, std::int64_t v) { std::printf("%s %" PRId64 "\n", name, v); }
inline void PrintFloat(const char* name, float v) {
  std::printf("%s %08" PRIx32 " %.9g\n", name, std::bit_cast<std::uint32_t>(v), static_cast<double>(v));
}

// A fixed pseudo-random sequence (64-bit LCG) that mixes small and large magnitudes.
class Sequence {
 public:
  explicit Sequence(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t Bits() {
    m_state = m_state * 6364136223846793005u + 1442695040888963407u;
    return m_state ^ (m_state >> 29);
  }
  std::int64_t Raw() {
    const std::uint64_t b = Bits();
    return static_cast<std::int64_t>(b) >> ((m_state >> 58) & 63);
  }
  // Uniform in [lo, hi) in raw units.
  std::int64_t Between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(hi - lo));
  }

 private:
  std::uint64_t m_state;
};

}  // namespace Determinism
