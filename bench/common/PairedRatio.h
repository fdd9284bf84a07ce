#pragma once
// The ratio of two cycles' times measured side by side in one benchmark: a block of
// one, a block of the other, the next pair in the other order, and so on, each
// block timed on its own. The ratio is the median of the pairs' ratios. A slow
// spell of the machine longer than a pair falls on both of its blocks, so the
// figure holds where separately measured medians, a second or more apart, drift.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace BenchRatios {

// Each iteration of the benchmark is one pair of blocks. Reports "ratio" (a / b),
// and the mean time of one cycle of each, "a_ns" and "b_ns".
template <class A, class B>
void PairedRatio(benchmark::State& state, A& a, B& b, int block = 2048) {
  using Clock = std::chrono::steady_clock;
  int i = 0;
  for (int k = 0; k < 64; ++k, ++i) {  // warm both cycles' pools and buffers
    a(i);
    b(i);
  }
  auto timed = [&](auto& cycle) {
    const auto start = Clock::now();
    for (int k = 0; k < block; ++k) cycle(i++);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  };
  std::vector<double> ratios;
  double totalA = 0, totalB = 0;
  bool aFirst = true;
  for (auto _ : state) {
    double ta, tb;
    if (aFirst) {
      ta = timed(a);
      tb = timed(b);
    } else {
      tb = timed(b);
      ta = timed(a);
    }
    aFirst = !aFirst;
    ratios.push_back(ta / tb);
    totalA += ta;
    totalB += tb;
  }
  if (ratios.empty()) return;
  const auto mid = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2);
  std::nth_element(ratios.begin(), mid, ratios.end());
  const double cycles = static_cast<double>(state.iterations()) * block;
  state.counters["ratio"] = *mid;
  state.counters["a_ns"] = totalA / cycles;
  state.counters["b_ns"] = totalB / cycles;
}

}  // namespace BenchRatios
