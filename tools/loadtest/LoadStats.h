#pragma once
// What a load run measured: round trips of the pings, how far each client's frames
// trail the server's frame clock, the messages both ways and the CPU used, summed
// over every simulated client. Main thread only, except the counters, which the
// TCP clients' receive threads bump.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Corvane::LoadTest {

struct Percentiles {
  double p50 = 0, p90 = 0, p99 = 0, max = 0;
  std::size_t samples = 0;
};

// Nearest-rank percentiles of the samples (all zero for none).
Percentiles Summarise(std::vector<double> samples);

class LoadStats {
 public:
  void RoundTripMs(double ms);
  void FrameLag(double frames);
  void Sent() { m_Sent.fetch_add(1, std::memory_order_relaxed); }
  void Received() { m_Received.fetch_add(1, std::memory_order_relaxed); }

  std::uint64_t SentCount() const { return m_Sent.load(); }
  std::uint64_t ReceivedCount() const { return m_Received.load(); }
  Percentiles RoundTrip() const;
  Percentiles Lag() const;

  // The summary block a tool prints at the end.
  // serverCpuSeconds: the test server's own, when it was measured (negative: not).
  std::string Report(const std::string& title, std::size_t clients, double wallSeconds, double cpuSeconds,
                     double serverCpuSeconds = -1) const;

 private:
  mutable std::mutex m_Lock;  // the receive threads add round trips
  std::vector<double> m_RoundTrips;
  std::vector<double> m_Lags;
  std::atomic<std::uint64_t> m_Sent{0};
  std::atomic<std::uint64_t> m_Received{0};
};

// CPU seconds of the whole process so far (user and system).
double ProcessCpuSeconds();

// The ids of this process's threads now, and the CPU seconds of some of them (those
// gone count nothing). A server made in the process is told apart by the threads it
// added.
std::vector<int> ProcessThreads();
double ThreadsCpuSeconds(const std::vector<int>& threads);

}  // namespace Corvane::LoadTest
