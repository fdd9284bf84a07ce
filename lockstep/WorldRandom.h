#pragma once
// The world's seeded random source. Every decision of a match draws from it in turn
// order, so every client of the match sees the same sequence.
#include <cstdint>
#include <memory>

#include "lockstep/SubtractiveRandom.h"
#include "platform/fixmath/Fix64.h"

namespace Corvane {

class WorldRandom {
 public:
  // Seeded from the millisecond tick count; every game reseeds it from the start data.
  WorldRandom();

  void SetSeed(int32_t seed);

  SubtractiveRandom& Random() { return *m_Random; }

  // An integer in [minValue, maxValue).
  int32_t Next(int32_t minValue, int32_t maxValue) { return m_Random->Next(minValue, maxValue); }

  // +1 or -1, never 0.
  int32_t Next_PNub_NNub();

  // The numerator n of the fixed-point draw: the integer parts of the two Q32.32 bounds
  // (their high 32 bits, the floor) scaled by the denominator, n drawn from that range.
  // A denominator of 0 or less is an argument error.
  int32_t NextFixedNumerator(int64_t rawMin, int64_t rawMax, int32_t denominator);

  // A fixed-point value in steps of 1/denominator between the integer parts of the
  // bounds: n / denominator by the fixed-point library's division.
  FixMath::Fix64 Next(FixMath::Fix64 fmin, FixMath::Fix64 fmax, int32_t denominator) {
    const int32_t n = NextFixedNumerator(fmin.Raw(), fmax.Raw(), denominator);
    return FixMath::Fix64(n) / FixMath::Fix64(denominator);
  }

 private:
  std::unique_ptr<SubtractiveRandom> m_Random;
};

}  // namespace Corvane
