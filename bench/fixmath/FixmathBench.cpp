// Q32.32 operations against double arithmetic, libm and libfixmath's Q16.16, over the
// same inputs. "Throughput" runs independent operations over an array; "Chain" feeds
// each result into the next operation, so it measures latency. The chains of the
// products and roots are repeated and their ratios printed from the medians, and
// again from each chain paired with its reference in alternating blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/common/MedianRatios.h"
#include "bench/common/PairedRatio.h"
#include "platform/fixmath/Fix64.h"

#if HAVE_LIBFIXMATH
extern "C" {
#include "fix16.h"
}
#endif

using FixMath::Fix64;

namespace {

constexpr int kCount = 1024;

// Four arrays of kCount values that the benchmarks draw on, so fixed point, double and libfixmath
// are timed on the same numbers.
struct Inputs {
  std::vector<double> a, b, positive, angle;
  Inputs() {
    // The seed is fixed, so the inputs are the same in each run. The draws are taken in the order
    // a, b, positive, angle, and adding or reordering one shifts the values after it.
    std::uint64_t s = 42;
    auto next = [&] {
      s = s * 6364136223846793005u + 1442695040888963407u;
      // Takes 20 bits from bit 11 upward, because the low bits of such a generator repeat after
      // short periods. The largest draw is 1048575 / 1048576.
      return static_cast<double>((s >> 11) & 0xfffff) / 1048576.0;  // [0, 1)
    };
    for (int i = 0; i < kCount; ++i) {
      a.push_back(next() * 200 - 100);
      // b lies in [0.5, 20.5), so it can serve as a divisor: with a in [-100, 100) a quotient
      // stays within 200 in magnitude and a product within 2050.
      b.push_back(next() * 20 + 0.5);
      positive.push_back(next() * 1000 + 0.001);
      angle.push_back(next() * 12 - 6);
    }
  }
};

// Built on the first call and kept until the process exits, so references to its arrays stay valid
// in the benchmarks.
const Inputs& In() {
  static const Inputs in;
  return in;
}

// T has to be named by the caller, since it can't be deduced from the arguments. The benchmarks
// convert before their timed loops, so conversion is not part of the figures.
template <class T, class Fn>
std::vector<T> Convert(const std::vector<double>& v, Fn c) {
  std::vector<T> out;
  for (double d : v) out.push_back(c(d));
  return out;
}

std::vector<Fix64> ToFix(const std::vector<double>& v) { return Convert<Fix64>(v, Fix64::FromDouble); }
#if HAVE_LIBFIXMATH
std::vector<fix16_t> ToFix16(const std::vector<double>& v) { return Convert<fix16_t>(v, fix16_from_dbl); }
#endif

// One binary operation over the arrays.
template <class T, class Op>
void Throughput2(benchmark::State& state, const std::vector<T>& a, const std::vector<T>& b, Op op) {
  std::vector<T> out(a.size());
  for (auto _ : state) {
    // The index runs to a's size, so b must be at least as long.
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = op(a[i], b[i]);
    // The array's address escapes here and the clobber counts as a read of its contents. Without
    // the two the compiler could drop the stores and the work behind them.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // Counts 1024 operations per iteration, so items per second is operations per second, while the
  // reported time is for the whole array.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
}

template <class T, class Op>
void Throughput1(benchmark::State& state, const std::vector<T>& a, Op op) {
  std::vector<T> out(a.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = op(a[i]);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(a.size()));
}

// x = op(x, b[i]) for each i: every operation waits for the one before.
template <class T, class Op>
struct ChainCycle {
  T start;
  std::vector<T> b;
  Op op;
  // Each call begins again from start, so results don't drift between iterations. The unnamed
  // argument is the running cycle number that PairedRatio passes.
  void operator()(int) const {
    T x = start;
    for (std::size_t i = 0; i < b.size(); ++i) x = op(x, b[i]);
    // Keeping the last x is enough, as it depends on the links before it.
    benchmark::DoNotOptimize(x);
  }
};
template <class T, class Op>
ChainCycle<T, Op> MakeChain(T start, std::vector<T> b, Op op) {
  return {start, std::move(b), op};
}

// T is deduced from both start and b, so the two must agree exactly: 1.0 goes with doubles,
// Fix64(1) with Fix64.
template <class T, class Op>
void Chain(benchmark::State& state, T start, const std::vector<T>& b, Op op) {
  const auto chain = MakeChain(start, b, op);
  for (auto _ : state) chain(0);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(b.size()));
}

// Multipliers close to 1 keep a chain of products in range.
std::vector<double> NearOne() {
  std::vector<double> v;
  // b's range maps to about 0.9025 to 1.0025; a draw of 10.5, for example, gives 0.9525.
  for (double d : In().b) v.push_back(0.9 + d / 200);
  return v;
}

void Mul_Double(benchmark::State& s) { Throughput2(s, In().a, In().b, [](double x, double y) { return x * y; }); }
void Mul_Fix64(benchmark::State& s) {
  Throughput2(s, ToFix(In().a), ToFix(In().b), [](Fix64 x, Fix64 y) { return x * y; });
}
void Div_Double(benchmark::State& s) { Throughput2(s, In().a, In().b, [](double x, double y) { return x / y; }); }
void Div_Fix64(benchmark::State& s) {
  Throughput2(s, ToFix(In().a), ToFix(In().b), [](Fix64 x, Fix64 y) { return x / y; });
}
void Sqrt_Libm(benchmark::State& s) { Throughput1(s, In().positive, [](double x) { return std::sqrt(x); }); }
void Sqrt_Fix64(benchmark::State& s) { Throughput1(s, ToFix(In().positive), [](Fix64 x) { return Fix64::Sqrt(x); }); }
void Sin_Libm(benchmark::State& s) { Throughput1(s, In().angle, [](double x) { return std::sin(x); }); }
void Sin_Fix64(benchmark::State& s) { Throughput1(s, ToFix(In().angle), [](Fix64 x) { return Fix64::Sin(x); }); }

// These two must keep the same start, inputs and operation as the MulChain benchmarks below, or
// the paired and the separate ratios would measure different things.
auto DoubleProducts() { return MakeChain(1.0, NearOne(), [](double x, double y) { return x * y; }); }
auto FixProducts() { return MakeChain(Fix64(1), ToFix(NearOne()), [](Fix64 x, Fix64 y) { return x * y; }); }
void MulChain_Double(benchmark::State& s) { Chain(s, 1.0, NearOne(), [](double x, double y) { return x * y; }); }
void MulChain_Fix64(benchmark::State& s) {
  Chain(s, Fix64(1), ToFix(NearOne()), [](Fix64 x, Fix64 y) { return x * y; });
}
#if FIXMATH_HAS_WIDE_INT
// The floor of any Q32.32 product on this machine: bits 32..95 of the 128-bit
// product, without rounding or saturation, put together by two shifts and an add
// (the double shift a compiler makes of p >> 32 is slower here).
auto TruncatedProducts() {
  std::vector<std::int64_t> raw;
  for (Fix64 v : ToFix(NearOne())) raw.push_back(v.Raw());
  // The start is 1.0 in Q32.32, written as its raw value.
  return MakeChain(std::int64_t{1} << 32, raw, [](std::int64_t x, std::int64_t y) {
    const __int128 p = static_cast<__int128>(x) * y;
    std::uint64_t low = static_cast<std::uint64_t>(p) >> 32;
    // Emits no instruction, but the compiler must assume low has changed, so it can't merge the
    // two halves back into a double shift.
    asm("" : "+r"(low));
    // Low has its upper 32 bits clear, so the add never carries. For 1.5 * 1.5 the product is 2.25
    // * 2^64: the high half is 2, low is 2^30, and the sum is 2.25 * 2^32, which is 2.25 again.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(p >> 64) << 32) + low);
  });
}
void MulChain_Truncated(benchmark::State& s) {
  const auto chain = TruncatedProducts();
  for (auto _ : s) chain(0);
  s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(chain.b.size()));
}
BENCHMARK(MulChain_Truncated)->Apply(BenchRatios::Repeated);
void Pair_MulChain_Truncated(benchmark::State& s) {
  auto bare = TruncatedProducts();
  auto reference = DoubleProducts();
  // The first cycle is the numerator. A block is 16 chains of 1024 products, 16384 in all, which
  // spreads the cost of reading the clock.
  BenchRatios::PairedRatio(s, bare, reference, 16);
}
BENCHMARK(Pair_MulChain_Truncated);
#endif
void DivChain_Double(benchmark::State& s) { Chain(s, 1.0, NearOne(), [](double x, double y) { return x / y; }); }
void DivChain_Fix64(benchmark::State& s) {
  Chain(s, Fix64(1), ToFix(NearOne()), [](Fix64 x, Fix64 y) { return x / y; });
}
// Adding y makes each root wait for the last and keeps the operand positive, at most about 1033.
// Both sides pay for the same addition.
void SqrtChain_Libm(benchmark::State& s) {
  Chain(s, 2.0, In().positive, [](double x, double y) { return std::sqrt(x + y); });
}
void SqrtChain_Fix64(benchmark::State& s) {
  Chain(s, Fix64(2), ToFix(In().positive), [](Fix64 x, Fix64 y) { return Fix64::Sqrt(x + y); });
}

// The product and root chains paired with their references in alternating blocks
// of 16 chains (PairedRatio.h).
void Pair_MulChain(benchmark::State& s) {
  auto fix = FixProducts();
  auto reference = DoubleProducts();
  BenchRatios::PairedRatio(s, fix, reference, 16);
}
void Pair_SqrtChain(benchmark::State& s) {
  auto fix = MakeChain(Fix64(2), ToFix(In().positive), [](Fix64 x, Fix64 y) { return Fix64::Sqrt(x + y); });
  auto reference = MakeChain(2.0, In().positive, [](double x, double y) { return std::sqrt(x + y); });
  BenchRatios::PairedRatio(s, fix, reference, 16);
}
// A sine is within [-1, 1], so the argument stays within about 7 of zero however long the chain.
void SinChain_Libm(benchmark::State& s) {
  Chain(s, 0.5, In().angle, [](double x, double y) { return std::sin(x + y); });
}
void SinChain_Fix64(benchmark::State& s) {
  Chain(s, Fix64::Half(), ToFix(In().angle), [](Fix64 x, Fix64 y) { return Fix64::Sin(x + y); });
}

BENCHMARK(Mul_Double);
BENCHMARK(Mul_Fix64);
BENCHMARK(Div_Double);
BENCHMARK(Div_Fix64);
BENCHMARK(Sqrt_Libm);
BENCHMARK(Sqrt_Fix64);
BENCHMARK(Sin_Libm);
BENCHMARK(Sin_Fix64);
// Repeated goes on the chains whose medians main divides. The Pair_ benchmarks go without it,
// since PairedRatio takes its own median over the pairs.
BENCHMARK(MulChain_Double)->Apply(BenchRatios::Repeated);
BENCHMARK(MulChain_Fix64)->Apply(BenchRatios::Repeated);
BENCHMARK(DivChain_Double);
BENCHMARK(DivChain_Fix64);
BENCHMARK(SqrtChain_Libm)->Apply(BenchRatios::Repeated);
BENCHMARK(SqrtChain_Fix64)->Apply(BenchRatios::Repeated);
BENCHMARK(Pair_MulChain);
BENCHMARK(Pair_SqrtChain);
BENCHMARK(SinChain_Libm);
BENCHMARK(SinChain_Fix64);

#if HAVE_LIBFIXMATH
// The library's functions are passed as pointers, so a timing may include a call where the lambdas
// above can be inlined.
void Mul_Fix16(benchmark::State& s) { Throughput2(s, ToFix16(In().a), ToFix16(In().b), fix16_mul); }
void Div_Fix16(benchmark::State& s) { Throughput2(s, ToFix16(In().a), ToFix16(In().b), fix16_div); }
void Sqrt_Fix16(benchmark::State& s) { Throughput1(s, ToFix16(In().positive), fix16_sqrt); }
void Sin_Fix16(benchmark::State& s) { Throughput1(s, ToFix16(In().angle), fix16_sin); }
void MulChain_Fix16(benchmark::State& s) { Chain(s, fix16_one, ToFix16(NearOne()), fix16_mul); }
BENCHMARK(Mul_Fix16);
BENCHMARK(Div_Fix16);
BENCHMARK(Sqrt_Fix16);
BENCHMARK(Sin_Fix16);
BENCHMARK(MulChain_Fix16);
#endif

}  // namespace

int main(int argc, char** argv) {
  BenchRatios::InitializeInterleaved(&argc, argv);
  BenchRatios::Reporter reporter;
  // The reporter fills its maps during this call, so the ratios can only be printed after it.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nRatios of this run (medians):\n");
  // Benchmarks are looked up by these strings, so renaming a function without its string makes the
  // line vanish silently, as does filtering one out. Above 1x the first is slower.
  reporter.PrintRatio("chained Q32.32 product / double product", "MulChain_Fix64", "MulChain_Double");
  reporter.PrintRatio("chained bare 128-bit product's bits 32..95 / double product", "MulChain_Truncated",
                      "MulChain_Double");
  reporter.PrintRatio("chained Q32.32 root / libm", "SqrtChain_Fix64", "SqrtChain_Libm");
  std::printf("\nRatios of this run, paired in alternating blocks (median of the pairs):\n");
  reporter.PrintPaired("chained Q32.32 product / double product", "Pair_MulChain");
  // Without the wide integer type this benchmark isn't registered, and the line is simply left
  // out.
  reporter.PrintPaired("chained bare 128-bit product's bits 32..95 / double product", "Pair_MulChain_Truncated");
  reporter.PrintPaired("chained Q32.32 root / libm", "Pair_SqrtChain");
  benchmark::Shutdown();
  return 0;
}
