// Round trips of a 32-byte message over loopback through a lossy proxy, ours against
// kcp-go in the same configuration (nodelay 1, interval 10, resend 1, nc 1, windows
// 256, MTU 470, a 1 ms poll loop on both sides), and the KCP worker's idle CPU use.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "net/KcpPeer.h"
#include "net/UdpSocket.h"
#include "platform/kcp/ikcp.h"
#include "tests/kcp/ChildProcess.h"
#include "tools/testframeserver/FaultProxy.h"

namespace {

using namespace Corvane;
using namespace std::chrono;

#ifdef KCP_GO_PEER
constexpr const char* kGoPeer = KCP_GO_PEER;
#else
constexpr const char* kGoPeer = nullptr;
#endif

constexpr std::uint32_t kConv = 0x11223344;
constexpr int kSamples = 1000;

std::uint32_t NowMs() {
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Our KCP on a UDP socket, configured like the frame link.
struct Endpoint {
  UdpSocket socket;
  IPEndPoint remote;
  std::unique_ptr<ikcpcb, void (*)(ikcpcb*)> kcp{nullptr, ikcp_release};
  std::vector<char> buffer = std::vector<char>(65536);

  Endpoint() {
    socket.Bind(IPEndPoint("127.0.0.1", 0));
    kcp.reset(ikcp_create(kConv, this));
    ikcp_setoutput(kcp.get(), [](const char* buf, int len, ikcpcb*, void* user) {
      auto* self = static_cast<Endpoint*>(user);
      self->socket.SendTo(buf, static_cast<std::size_t>(len), self->remote);
      return len;
    });
    ikcp_nodelay(kcp.get(), 1, 10, 1, 1);
    ikcp_wndsize(kcp.get(), 256, 256);
    ikcp_setmtu(kcp.get(), 470);
  }
  // One pass of the poll loop: input what arrived, then update.
  void Pump(bool learnRemote) {
    IPEndPoint from;
    for (long n; (n = socket.ReceiveFrom(buffer.data(), buffer.size(), from)) > 0;) {
      if (learnRemote) remote = from;
      ikcp_input(kcp.get(), buffer.data(), n);
    }
    ikcp_update(kcp.get(), NowMs());
  }
};

// A thread that runs a callable every `period` until stopped.
class Loop {
 public:
  template <class F>
  Loop(F f, microseconds period)
      : m_Thread([this, f, period]() mutable {
          while (!m_Stop.load()) {
            f();
            std::this_thread::sleep_for(period);
          }
        }) {}
  ~Loop() {
    m_Stop = true;
    m_Thread.join();
  }

 private:
  std::atomic<bool> m_Stop{false};
  std::thread m_Thread;
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

std::vector<double> OursRoundTrips(double loss) {
  Endpoint server;
  server.remote = IPEndPoint("127.0.0.1", 1);
  FaultProxy proxy(server.socket.LocalEndPoint(), FaultSettings{loss, 0, 0, false, 11});
  Endpoint client;
  client.remote = proxy.LocalEndPoint();
  std::vector<double> rtts;
  {
    Loop proxyLoop([&] { proxy.Poll(NowMs()); }, microseconds(50));
    Loop serverLoop(
        [&] {
          server.Pump(true);
          char m[1024];
          for (int n; (n = ikcp_recv(server.kcp.get(), m, sizeof(m))) >= 0;) ikcp_send(server.kcp.get(), m, n);
        },
        milliseconds(1));
    char msg[32] = {};
    char in[1024];
    for (int i = 0; i < kSamples; ++i) {
      const auto start = steady_clock::now();
      ikcp_send(client.kcp.get(), msg, sizeof(msg));
      ikcp_update(client.kcp.get(), NowMs());
      while (steady_clock::now() - start < seconds(10)) {
        client.Pump(false);
        if (ikcp_recv(client.kcp.get(), in, sizeof(in)) >= 0) break;
        std::this_thread::sleep_for(milliseconds(1));
      }
      rtts.push_back(duration<double, std::micro>(steady_clock::now() - start).count());
      // The same varying spacing as the Go client, so neither locks to the flush interval.
      std::this_thread::sleep_for(milliseconds(5 + (i * 7) % 10));
    }
  }
  return rtts;
}

std::vector<double> GoRoundTrips(double loss) {
  Testing::ChildProcess echo({kGoPeer, "-conv=" + std::to_string(kConv), "-timeout=120s"});
  std::string line;
  if (!echo.ReadLine(line)) return {};
  FaultProxy proxy(IPEndPoint("127.0.0.1", std::atoi(line.c_str())), FaultSettings{loss, 0, 0, false, 11});
  Loop proxyLoop([&] { proxy.Poll(NowMs()); }, microseconds(50));
  Testing::ChildProcess client({kGoPeer, "-conv=" + std::to_string(kConv), "-rtt=" +
                                std::to_string(proxy.LocalEndPoint().Port()), "-count=" + std::to_string(kSamples),
                                "-timeout=120s"});
  std::vector<double> rtts;
  while (client.ReadLine(line)) rtts.push_back(std::atof(line.c_str()));
  return rtts;
}

void BM_RoundTrip32(benchmark::State& state) {
  const double loss = static_cast<double>(state.range(0)) / 100.0;
  if (kGoPeer == nullptr) {
    state.SkipWithError("go is not installed: no kcp-go peer to compare with");
    return;
  }
  std::vector<double> ours, go;
  for (auto _ : state) {
    ours = OursRoundTrips(loss);
    go = GoRoundTrips(loss);
  }
  state.counters["ours_p50_us"] = Percentile(ours, 0.5);
  state.counters["ours_p99_us"] = Percentile(ours, 0.99);
  state.counters["go_p50_us"] = Percentile(go, 0.5);
  state.counters["go_p99_us"] = Percentile(go, 0.99);
  state.counters["p99_ratio"] = Percentile(ours, 0.99) / std::max(1.0, Percentile(go, 0.99));
  state.counters["samples"] = static_cast<double>(std::min(ours.size(), go.size()));
}
BENCHMARK(BM_RoundTrip32)->Arg(0)->Arg(5)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One connected channel and no traffic: the worker's CPU use while the main thread
// sleeps. The "server" only answers the SYN.
void BM_IdleWorkerCpu(benchmark::State& state) {
  UdpSocket server;
  server.Bind(IPEndPoint("127.0.0.1", 0));
  double share = 0;
  for (auto _ : state) {
    KcpPeer peer;
    peer.Init();
    peer.Connect(server.LocalEndPoint());
    std::vector<char> buffer(64);
    IPEndPoint from;
    for (int i = 0; i < 1000; ++i) {
      if (server.ReceiveFrom(buffer.data(), buffer.size(), from) == 5) {
        char ack[9] = {2, 1, 0, 0, 0};
        std::copy(buffer.begin() + 1, buffer.begin() + 5, ack + 5);
        server.SendTo(ack, sizeof(ack), from);
        break;
      }
      std::this_thread::sleep_for(milliseconds(1));
    }
    std::this_thread::sleep_for(milliseconds(200));
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = steady_clock::now();
    std::this_thread::sleep_for(seconds(3));
    share = (ProcessCpuSeconds() - cpu0) / duration<double>(steady_clock::now() - t0).count();
    state.counters["connected"] = peer.KChannel() && peer.KChannel()->IsConnected() ? 1 : 0;
  }
  state.counters["cpu_share_of_core_pct"] = share * 100;
}
BENCHMARK(BM_IdleWorkerCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cost of one ikcp_send plus the update that flushes it, with allocations.
void BM_IkcpSendFlush(benchmark::State& state) {
  std::unique_ptr<ikcpcb, void (*)(ikcpcb*)> kcp(ikcp_create(1, nullptr), ikcp_release);
  ikcp_setoutput(kcp.get(), [](const char*, int len, ikcpcb*, void*) { return len; });
  ikcp_nodelay(kcp.get(), 1, 10, 1, 1);
  ikcp_wndsize(kcp.get(), 256, 256);
  ikcp_setmtu(kcp.get(), 470);
  char msg[32] = {};
  std::uint32_t now = 0;
  const auto allocs0 = BenchAlloc::Count();
  for (auto _ : state) {
    ikcp_send(kcp.get(), msg, sizeof(msg));
    now += 10;
    ikcp_update(kcp.get(), now);
    if (ikcp_waitsnd(kcp.get()) > 200) {
      kcp.reset(ikcp_create(1, nullptr));
      ikcp_setoutput(kcp.get(), [](const char*, int len, ikcpcb*, void*) { return len; });
      ikcp_nodelay(kcp.get(), 1, 10, 1, 1);
      ikcp_setmtu(kcp.get(), 470);
    }
  }
  state.counters["allocs_per_send"] =
      static_cast<double>(BenchAlloc::Count() - allocs0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IkcpSendFlush);

}  // namespace

BENCHMARK_MAIN();
