#include "lockstep/WorldRandom.h"

#include <chrono>
#include <stdexcept>

namespace Corvane {

WorldRandom::WorldRandom() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
  m_Random = std::make_unique<SubtractiveRandom>(static_cast<int32_t>(static_cast<uint32_t>(ms)));
}

void WorldRandom::SetSeed(int32_t seed) { m_Random = std::make_unique<SubtractiveRandom>(seed); }

int32_t WorldRandom::Next_PNub_NNub() { return m_Random->Next(0, 2) == 1 ? 1 : -1; }

int32_t WorldRandom::NextFixedNumerator(int64_t rawMin, int64_t rawMax, int32_t denominator) {
  if (denominator <= 0) throw std::invalid_argument("denominator");
  // Arithmetic shift: the floor of the value, also for negative bounds.
  const auto a = static_cast<int32_t>(rawMin >> 32);
  const auto b = static_cast<int32_t>(rawMax >> 32);
  // 32-bit products, wrapping as the original does for huge bounds.
  const auto lo = static_cast<int32_t>(static_cast<uint32_t>(denominator) * static_cast<uint32_t>(a));
  const auto hi = static_cast<int32_t>(static_cast<uint32_t>(denominator) * static_cast<uint32_t>(b));
  return m_Random->Next(lo, hi);
}

}  // namespace Corvane
