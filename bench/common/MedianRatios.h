#pragma once
// Side-by-side ratios of one run, printed after the benchmarks. Benchmarks that
// feed a ratio are repeated (Repeated below) and the ratio is taken of their
// medians: on a virtual machine one measurement of a few hundred milliseconds can
// catch a slow spell that its neighbour missed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace BenchRatios {

inline constexpr int kRepetitions = 7;

// benchmark::Initialize with the repetitions of all benchmarks interleaved in a
// random order (unless the command line says otherwise), so that a slow spell of
// the machine falls on several benchmarks' repetitions instead of all of one's.
inline void InitializeInterleaved(int* argc, char** argv) {
  static std::vector<char*> args;
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.assign(argv, argv + *argc);
  args.insert(args.begin() + (*argc > 0 ? 1 : 0), interleave);  // later flags win
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  *argc = count;
}

// Repeats a benchmark and reports only its aggregates, the median among them:
// BENCHMARK(X)->Apply(BenchRatios::Repeated).
inline void Repeated(benchmark::internal::Benchmark* b) {
  b->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}

// Keeps each benchmark's time (the median for a repeated one) and counters by its
// name without the aggregate's suffix.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      const bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
      const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (!single && !median) continue;
      const std::string name = WithoutRepeats(r.run_name.str());
      times[name] = r.GetAdjustedRealTime();
      for (const auto& [key, counter] : r.counters) counters[name][key] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints a / b when both ran.
  void PrintRatio(const std::string& label, const std::string& a, const std::string& b) const {
    auto ia = times.find(a), ib = times.find(b);
    if (ia == times.end() || ib == times.end()) return;
    std::printf("  %-58s %6.2fx\n", label.c_str(), ia->second / ib->second);
  }

  // Prints the "ratio" counter of a paired benchmark (PairedRatio.h) when it ran.
  void PrintPaired(const std::string& label, const std::string& name) const {
    auto it = counters.find(name);
    if (it == counters.end() || !it->second.count("ratio")) return;
    std::printf("  %-58s %6.2fx\n", label.c_str(), it->second.at("ratio"));
  }

  std::map<std::string, double> times;
  std::map<std::string, std::map<std::string, double>> counters;

 private:
  // A repeated benchmark's name carries "/repeats:N"; the ratios name it without.
  static std::string WithoutRepeats(std::string name) {
    const auto at = name.find("/repeats:");
    if (at == std::string::npos) return name;
    const auto end = name.find('/', at + 1);
    name.erase(at, end == std::string::npos ? std::string::npos : end - at);
    return name;
  }
};

}  // namespace BenchRatios
