#pragma once
// Knuth's subtractive generator in the exact form every client of a match must run:
// the same seed gives the same sequence on every platform. The arithmetic wraps in
// unsigned 32 bits where the signed form would overflow (large seeds reach it).
#include <array>
#include <cstdint>

namespace Corvane {

class SubtractiveRandom {
 public:
  static constexpr int32_t MBIG = 2147483647;
  static constexpr int32_t MSEED = 161803398;

  explicit SubtractiveRandom(int32_t seed);

  // One raw draw in [0, MBIG).
  int32_t InternalSample();
  // A raw draw scaled to [0, 1).
  double Sample();
  // An integer in [minValue, maxValue); minValue > maxValue is an argument error.
  int32_t Next(int32_t minValue, int32_t maxValue);

 private:
  double GetSampleForLargeRange();

  std::array<int32_t, 56> m_SeedArray{};  // index 0 unused
  int m_inext = 0;
  int m_inextp = 21;
};

}  // namespace Corvane
