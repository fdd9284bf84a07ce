#include "tools/loadtest/LoadStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <cmath>
#include <cstdio>

namespace Corvane::LoadTest {

Percentiles Summarise(std::vector<double> samples) {
  Percentiles p;
  p.samples = samples.size();
  if (samples.empty()) return p;
  std::sort(samples.begin(), samples.end());
  const auto rank = [&](double q) {
    const auto n = static_cast<std::size_t>(std::ceil(q * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(n, 1, samples.size()) - 1];
  };
  p.p50 = rank(0.50);
  p.p90 = rank(0.90);
  p.p99 = rank(0.99);
  p.max = samples.back();
  return p;
}

void LoadStats::RoundTripMs(double ms) {
  std::lock_guard lock(m_Lock);
  m_RoundTrips.push_back(ms);
}

void LoadStats::FrameLag(double frames) {
  std::lock_guard lock(m_Lock);
  m_Lags.push_back(frames);
}

Percentiles LoadStats::RoundTrip() const {
  std::lock_guard lock(m_Lock);
  return Summarise(m_RoundTrips);
}

Percentiles LoadStats::Lag() const {
  std::lock_guard lock(m_Lock);
  return Summarise(m_Lags);
}

std::string LoadStats::Report(const std::string& title, std::size_t clients, double wallSeconds,
                              double cpuSeconds, double serverCpuSeconds) const {
  const Percentiles rtt = RoundTrip();
  const Percentiles lag = Lag();
  const double wall = wallSeconds > 0 ? wallSeconds : 1;
  char text[1024];
  std::snprintf(text, sizeof text,
                "%s: %zu clients, %.1f s\n"
                "  round trip ms  p50 %.2f  p90 %.2f  p99 %.2f  max %.2f  (%zu pings)\n"
                "  frame lag      p50 %.0f  p90 %.0f  p99 %.0f  max %.0f  (%zu samples)\n"
                "  messages/s     sent %.1f  received %.1f\n"
                "  cpu            %.3f s in all, %.4f s per client (%.2f%% of a core each)\n",
                title.c_str(), clients, wallSeconds, rtt.p50, rtt.p90, rtt.p99, rtt.max, rtt.samples, lag.p50,
                lag.p90, lag.p99, lag.max, lag.samples, static_cast<double>(SentCount()) / wall,
                static_cast<double>(ReceivedCount()) / wall, cpuSeconds,
                clients ? cpuSeconds / static_cast<double>(clients) : 0.0,
                clients ? 100.0 * cpuSeconds / wall / static_cast<double>(clients) : 0.0);
  std::string report = text;
  if (serverCpuSeconds >= 0) {
    std::snprintf(text, sizeof text, "  server cpu     %.3f s (%.2f%% of a core)\n", serverCpuSeconds,
                  100.0 * serverCpuSeconds / wall);
    report += text;
  }
  return report;
}

std::vector<int> ProcessThreads() {
  std::vector<int> threads;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ec)) {
    const std::string name = entry.path().filename().string();
    int tid = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), tid).ec == std::errc()) threads.push_back(tid);
  }
  std::sort(threads.begin(), threads.end());
  return threads;
}

double ThreadsCpuSeconds(const std::vector<int>& threads) {
  const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
  double seconds = 0;
  for (int tid : threads) {
    std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fields after the name in parentheses: state is the 3rd, utime the 14th, stime the 15th.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) utime = std::atof(field.c_str());
      if (i == 15) stime = std::atof(field.c_str());
    }
    seconds += (utime + stime) / hz;
  }
  return seconds;
}

double ProcessCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

}  // namespace Corvane::LoadTest
