/*
 * Checks the seeded generators behind the lockstep world's random draws, from the raw sample
 * stream up to ranges, signs and fixed-point values. SubtractiveRandom is compared with a fixed
 * sequence and with ModelRandom, a second implementation kept here. WorldRandom is then tested
 * through its seed and its bounded draws. Several tests run two generators from one seed side by
 * side, so both must make the same number of draws in the same order or every later comparison
 * shifts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "lockstep/WorldRandom.h"

namespace Corvane {
namespace {

// An independent model of the generator: 64-bit arithmetic reduced modulo 2^32 to
// the signed value after every step, as the 32-bit original computes it.
class ModelRandom {
 public:
  explicit ModelRandom(int64_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so it is folded to INT32_MAX; other
    // negative seeds lose their sign. Seeds above 161803398 make the next subtraction negative,
    // which is why sa[55] can start below zero.
    const int64_t t = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
    int64_t mj = Wrap(161803398 - t);
    sa[55] = mj;
    int64_t mk = 1;
    for (int i = 1; i < 55; ++i) {
      // 21 and 55 share no factor, so i = 1 to 54 visits slots 1 to 54 once each, starting 21, 42,
      // 8. Slot 55 was filled before the loop and slot 0 stays unused. For seed 0, slot 21 gets 1
      // and slot 42 gets 161803398 - 1 = 161803397.
      const int ii = (21 * i) % 55;
      sa[ii] = mk;
      mk = Wrap(mj - mk);
      if (mk < 0) mk = Wrap(mk + 2147483647);
      mj = sa[ii];
    }
    for (int k = 0; k < 4; ++k)
      for (int i = 1; i < 56; ++i) {
        // The partner index runs from 1 to 55: i = 1 pairs with slot 32 and i = 25 with slot 1,
        // which this same pass has already changed. The update therefore has to happen in place
        // and in ascending order.
        sa[i] = Wrap(sa[i] - sa[1 + (i + 30) % 55]);
        if (sa[i] < 0) sa[i] = Wrap(sa[i] + 2147483647);
      }
  }
  int64_t Raw() {
    if (++inext >= 56) inext = 1;
    if (++inextp >= 56) inextp = 1;
    int64_t r = Wrap(sa[inext] - sa[inextp]);
    // Lowering 2147483647 by one before it is stored keeps the results strictly below INT32_MAX,
    // the upper limit the seed test asserts. The lowered value also feeds later draws.
    if (r == 2147483647) --r;
    if (r < 0) r = Wrap(r + 2147483647);
    sa[inext] = r;
    return r;
  }

 private:
  // Keeps the low 32 bits and reads them as signed: 2147483648 becomes -2147483648. Working in 64
  // bits avoids signed overflow, which is undefined in C++.
  static int64_t Wrap(int64_t v) {
    const auto u = static_cast<uint64_t>(v) & 0xffffffffull;
    return u >= 0x80000000ull ? static_cast<int64_t>(u) - 0x100000000ll : static_cast<int64_t>(u);
  }
  int64_t sa[56] = {};
  // The two positions start 21 apart, so the first draw subtracts slot 22 from slot 1. Both wrap
  // from 55 back to 1, never touching slot 0.
  int inext = 0, inextp = 21;
};

// Pins the stream to literal values, so an error shared by the generator and the model would still
// show.
TEST(WorldRandomTest, RawSequenceOfSeedZeroMatchesTheKnownSequence) {
  SubtractiveRandom rnd(0);
  const std::vector<int32_t> expected = {1559595546, 1755192844, 1649316166, 1198642031,
                                         442452829,  1200195957, 1945678308, 949569752,
                                         2099272109, 587775847};
  for (int32_t value : expected) EXPECT_EQ(rnd.InternalSample(), value);
}

TEST(WorldRandomTest, RawSequencesMatchTheModelForAwkwardSeeds) {
  // 161803398 makes the first state value 0 and 161803399 makes it -1, so the sign correction is
  // tried on both sides of its edge. The extremes exercise the seed folding.
  const std::vector<int64_t> seeds = {0,         1,          -1,        100,       -100,
                                      161803398, 161803399,  -161803399, 2000000000,
                                      INT32_MAX, INT32_MIN,  INT32_MIN + 1, 987654321};
  for (int64_t seed : seeds) {
    SubtractiveRandom rnd(static_cast<int32_t>(seed));
    ModelRandom model(seed);
    // Long enough to wrap the state positions many times.
    for (int i = 0; i < 2000; ++i) {
      const int32_t v = rnd.InternalSample();
      ASSERT_EQ(v, model.Raw()) << "seed " << seed << " draw " << i;
      ASSERT_GE(v, 0);
      ASSERT_LT(v, INT32_MAX);
    }
  }
}

// A seed and its negative must give one stream. The pair 200000000 and -200000000 also starts from
// a negative state value, 161803398 - 200000000 = -38196602.
TEST(WorldRandomTest, SignOfTheSeedAndTheSmallestSeedFold) {
  struct Case { int32_t a, b; };
  for (auto [a, b] : std::vector<Case>{{7, -7}, {INT32_MIN, INT32_MAX}, {200000000, -200000000}}) {
    SubtractiveRandom ra(a), rb(b);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(ra.InternalSample(), rb.InternalSample()) << a;
  }
}

TEST(WorldRandomTest, RangesStayInsideTheirBounds) {
  struct Case { int32_t min, max; };
  // The upper bound is exclusive, except that equal bounds return that bound. The width of (-1,
  // INT32_MAX) is 2147483648, one more than an int32_t can hold, whereas (0, INT32_MAX) still
  // fits.
  const std::vector<Case> cases = {{0, 1},       {-10, 10},       {-5, -1},
                                   {5, 5},       {INT32_MIN, 0},  {0, INT32_MAX},
                                   {-1, INT32_MAX},  // large-range path
                                   {INT32_MIN, INT32_MAX}, {-2000000000, 2000000000}};
  for (auto [min, max] : cases) {
    WorldRandom rnd;
    rnd.SetSeed(12345);
    for (int i = 0; i < 3000; ++i) {
      const int32_t v = rnd.Next(min, max);
      if (min == max) {
        ASSERT_EQ(v, min);
      } else {
        ASSERT_GE(v, min) << min << "," << max;
        ASSERT_LT(v, max) << min << "," << max;
      }
    }
  }
}

TEST(WorldRandomTest, SmallRangeIsTheTruncatedSampleAndLargeRangeUsesTwoDraws) {
  SubtractiveRandom a(42), model(42);
  for (int i = 0; i < 100; ++i) {
    // The sample is scaled to [0, 1) and then to the width 12. A sample of 1559595546 gives s of
    // about 0.726 and s * 12 of about 8.7, which truncates to 8 and yields 5. The cast must come
    // before the -3, because truncating a negative sum would round the other way.
    const double s = model.InternalSample() * (1.0 / 2147483647);
    ASSERT_EQ(a.Next(-3, 9), static_cast<int32_t>(s * 12) - 3);
  }
  SubtractiveRandom b(42), m2(42);
  for (int i = 0; i < 100; ++i) {
    int64_t r = m2.InternalSample();
    // The second draw only decides the sign: an even value negates the first. The result lies
    // between -2147483646 and 2147483646, so adding 2147483646 and dividing by 4294967293 puts d
    // in [0, 1).
    if (m2.InternalSample() % 2 == 0) r = -r;
    const double d = (static_cast<double>(r) + 2147483646.0) / 4294967293.0;
    const int64_t range = int64_t{INT32_MAX} - int64_t{INT32_MIN};
    ASSERT_EQ(b.Next(INT32_MIN, INT32_MAX),
              static_cast<int32_t>(static_cast<int64_t>(d * static_cast<double>(range)) + INT32_MIN));
  }
}

TEST(WorldRandomTest, ReversedBoundsAreAnArgumentError) {
  WorldRandom rnd;
  EXPECT_THROW(rnd.Next(6, 5), std::invalid_argument);
}

// Each world must own its state. With a shared stream, a and b would take alternate samples and
// differ. Mixing range and sign draws also checks that both kinds advance the state alike.
TEST(WorldRandomTest, TwoWorldsSeededAlikeDrawAlike) {
  WorldRandom a, b;
  a.SetSeed(100);
  b.SetSeed(100);
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(a.Next(0, 1000), b.Next(0, 1000));
    ASSERT_EQ(a.Next_PNub_NNub(), b.Next_PNub_NNub());
  }
}

TEST(WorldRandomTest, RandomSignIsNeverZeroAndTakesBothValues) {
  WorldRandom rnd;
  rnd.SetSeed(-77);
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(rnd.Next_PNub_NNub());
  EXPECT_EQ(seen, (std::set<int32_t>{-1, 1}));
}

// Raw value of 1.0 with 32 fraction bits, so kOne / 2 is 0.5.
constexpr int64_t kOne = int64_t{1} << 32;

TEST(WorldRandomTest, FixedDrawUsesOnlyTheFloorOfTheBounds) {
  // lo and hi are numerators: the floor of each bound times den, with hi exclusive. For -0.5 and
  // den 4 the floor -1 gives -4, where truncation toward zero would give 0.
  struct Case { int64_t rawMin, rawMax; int32_t den; int32_t lo, hi; };
  const std::vector<Case> cases = {
      {kOne / 2, 5 * kOne / 2, 10, 0, 20},           // (0.5, 2.5, 10) -> {0 .. 19}
      {-kOne / 2, kOne, 4, -4, 4},                   // -0.5 floors to -1
      {-3 * kOne, -kOne, 1, -3, -1},                 // negative bounds
      {2 * kOne, 2 * kOne + kOne / 3, 100, 200, 200},  // equal integer parts
  };
  for (const auto& c : cases) {
    WorldRandom rnd;
    rnd.SetSeed(9);
    for (int i = 0; i < 500; ++i) {
      const int32_t n = rnd.NextFixedNumerator(c.rawMin, c.rawMax, c.den);
      if (c.lo == c.hi) {
        ASSERT_EQ(n, c.lo);
      } else {
        ASSERT_GE(n, c.lo);
        ASSERT_LT(n, c.hi);
      }
    }
  }
}

TEST(WorldRandomTest, FixedDrawWithoutAPositiveDenominatorIsAnArgumentError) {
  WorldRandom rnd;
  for (int32_t den : {0, -1, INT32_MIN}) {
    // The bounds 0 and 10 are in order, so the denominator alone has to cause the throw.
    EXPECT_THROW(rnd.NextFixedNumerator(0, 10 * kOne, den), std::invalid_argument) << den;
  }
}

}  // namespace
}  // namespace Corvane

namespace Corvane {
namespace {

TEST(WorldRandomFixedTest, DrawsAreMultiplesOfOneOverTheDenominator) {
  using FixMath::Fix64;
  WorldRandom rnd, model;
  rnd.SetSeed(31);
  model.SetSeed(31);
  for (int i = 0; i < 300; ++i) {
    const Fix64 v = rnd.Next(Fix64::FromFloat(0.5f), Fix64::FromFloat(2.5f), 10);
    // The floors of 0.5 and 2.5 are 0 and 2, which times 10 gives the range 0 to 20. Comparing raw
    // values demands the exact quotient, not one that is merely close.
    const int32_t n = model.Next(0, 20);
    EXPECT_EQ(v.Raw(), (Fix64(n) / Fix64(10)).Raw());
  }
}

}  // namespace
}  // namespace Corvane
