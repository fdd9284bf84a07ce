/*
 * Fills a table of 55 numbers from the seed, then makes each draw by subtracting two entries and
 * writing the result back. Each draw changes the state, so clients stay in step only if they make
 * the same calls in the same order.
 */
#include "lockstep/SubtractiveRandom.h"

#include <limits>
#include <stdexcept>

namespace Corvane {
namespace {
// Two's-complement wrapping subtraction and addition, defined for every input.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // The smallest int32 has no positive counterpart, so the largest stands in. Seeds 5 and -5 give
  // the same sequence.
  const int32_t subtraction =
      seed == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                   : (seed < 0 ? -seed : seed);
  int32_t mj = WrapSub(MSEED, subtraction);
  m_SeedArray[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
    const int ii = (21 * i) % 55;
    m_SeedArray[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapAdd(mk, MBIG);
    mj = m_SeedArray[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      // The partner index stays within 1 to 55: i = 1 uses 32, i = 25 uses 1.
      m_SeedArray[i] = WrapSub(m_SeedArray[i], m_SeedArray[1 + (i + 30) % 55]);
      if (m_SeedArray[i] < 0) m_SeedArray[i] = WrapAdd(m_SeedArray[i], MBIG);
    }
  }
  m_inext = 0;
  m_inextp = 21;
}

int32_t SubtractiveRandom::InternalSample() {
  if (++m_inext >= 56) m_inext = 1;
  if (++m_inextp >= 56) m_inextp = 1;
  int32_t r = WrapSub(m_SeedArray[m_inext], m_SeedArray[m_inextp]);
  if (r == MBIG) --r;
  // Brings a negative difference into range: -1 becomes 2147483646.
  if (r < 0) r = WrapAdd(r, MBIG);
  m_SeedArray[m_inext] = r;
  return r;
}

double SubtractiveRandom::Sample() { return InternalSample() * (1.0 / MBIG); }

double SubtractiveRandom::GetSampleForLargeRange() {
  // Two draws, and their order matters: the first gives the size, the second the sign. The shifted
  // value runs from 0 to 4294967292, so the quotient stays below 1.
  int32_t result = InternalSample();
  const bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;  // a raw draw is never the smallest int32
  double d = result;
  d += 2147483646.0;
  d /= 4294967293.0;
  return d;
}

int32_t SubtractiveRandom::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue) throw std::invalid_argument("minValue");
  // Taken in 64 bits because the difference can exceed int32. Equal bounds return minValue but
  // still use up a draw. For 10 to 20, a sample of 0.37 gives 13.
  const int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range <= MBIG) {
    return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
  }
  const auto offset = static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range));
  return static_cast<int32_t>(offset + minValue);
}

}  // namespace Corvane
