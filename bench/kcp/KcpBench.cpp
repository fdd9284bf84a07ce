// Round trips of a 32-byte message over loopback through a lossy proxy, ours against
// kcp-go in the same configuration (nodelay 1, interval 10, resend 1, nc 1, windows
// 256, MTU 470, a 1 ms poll loop on both sides), the KCP worker's idle CPU use, the
// cost of a send, and the datagrams a message costs on a simulated lossy path.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "bench/kcp/DelayedLossyLink.h"
#include "net/KcpPeer.h"
#include "net/NetConstants.h"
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

// Datagrams an output callback keeps in fixed storage, so the harness itself does
// not allocate.
struct Captured {
  static constexpr int kSlots = 8;
  std::array<std::array<char, 2048>, kSlots> bytes{};
  std::array<int, kSlots> lengths{};
  int count = 0;

  static int Output(const char* buf, int len, ikcpcb*, void* user) {
    auto* self = static_cast<Captured*>(user);
    if (self->count < kSlots && len <= static_cast<int>(self->bytes[0].size())) {
      std::memcpy(self->bytes[static_cast<std::size_t>(self->count)].data(), buf, static_cast<std::size_t>(len));
      self->lengths[static_cast<std::size_t>(self->count++)] = len;
    }
    return len;
  }
  void InputTo(ikcpcb* kcp) {
    for (int i = 0; i < count; ++i) {
      ikcp_input(kcp, bytes[static_cast<std::size_t>(i)].data(), lengths[static_cast<std::size_t>(i)]);
    }
    count = 0;
  }
};

// The cost of one ikcp_send plus the update that flushes it, in a steady exchange:
// the peer takes the datagram in, acknowledges it on its own update and hands the
// message to the reader, so nothing piles up. Allocations are those of both ends.
void BM_IkcpSendFlush(benchmark::State& state) {
  Captured toPeer, toSender;
  const auto make = [](Captured& out) {
    ikcpcb* kcp = ikcp_create(1, &out);
    ikcp_setoutput(kcp, &Captured::Output);
    ikcp_nodelay(kcp, 1, 10, 1, 1);
    ikcp_wndsize(kcp, 256, 256);
    ikcp_setmtu(kcp, 470);
    return kcp;
  };
  std::unique_ptr<ikcpcb, void (*)(ikcpcb*)> kcp(make(toPeer), ikcp_release);
  std::unique_ptr<ikcpcb, void (*)(ikcpcb*)> peer(make(toSender), ikcp_release);
  char msg[32] = {};
  char in[64];
  std::uint32_t now = 0;
  const auto exchange = [&] {
    ikcp_send(kcp.get(), msg, sizeof(msg));
    now += 10;
    ikcp_update(kcp.get(), now);
    toPeer.InputTo(peer.get());
    ikcp_update(peer.get(), now);
    toSender.InputTo(kcp.get());
    while (ikcp_recv(peer.get(), in, sizeof(in)) >= 0) {
    }
  };
  for (int i = 0; i < 100; ++i) exchange();  // first use sizes the buffers and spare segments
  const auto allocs0 = BenchAlloc::Count();
  for (auto _ : state) exchange();
  state.counters["allocs_per_send"] =
      static_cast<double>(BenchAlloc::Count() - allocs0) / static_cast<double>(state.iterations());
  state.counters["waiting"] = ikcp_waitsnd(kcp.get());
}
BENCHMARK(BM_IkcpSendFlush);

// How the caller drives ikcp_update on its 1 ms tick.
enum class UpdateMode {
  EveryTick,     // as the KCP channel does: every tick, so ready output leaves on the next one
  IntervalOnly,  // only once per KCP interval: output leaves on the interval's flush alone
};

struct EchoResult {
  long long datagrams = 0;  // both ends, lost ones included
  long long messages = 0;
  std::vector<double> rttsMs;  // one per delivered message
};

// One 32-byte message every 20 ms from a to b, which echoes it back the moment it
// reads it; the round trip is from the client's send to its receipt of the echo. Each
// side ticks every millisecond in the KCP peer's order: read what arrived, update,
// then hand over the messages queued during the tick.
void RunEcho(const Bench::LinkSettings& settings, UpdateMode mode, int messages, EchoResult& result) {
  Bench::DelayedLossyLink link(settings, [](ikcpcb* kcp) {
    ikcp_nodelay(kcp, NetConstants::Kcp_NoDelay, NetConstants::Kcp_Interval, NetConstants::Kcp_Resend,
                 NetConstants::Kcp_NoCongestion);
    ikcp_wndsize(kcp, NetConstants::Kcp_SendWindow, NetConstants::Kcp_RecvWindow);
    ikcp_setmtu(kcp, NetConstants::Kcp_Mtu);
  });
  constexpr std::uint32_t kSpacingMs = 20;
  const std::uint32_t start = link.Now();
  std::vector<std::uint32_t> sentAt(static_cast<std::size_t>(messages));
  int sent = 0, delivered = 0;
  char msg[32] = {};
  char in[1024];
  const auto update = [&](Bench::DelayedLossyLink::End& end, std::uint32_t phase) {
    const std::uint32_t now = link.Now();
    if (mode == UpdateMode::EveryTick || (now - start + phase) % NetConstants::Kcp_Interval == 0) {
      ikcp_update(end.kcp.get(), now);
    }
  };
  const std::uint32_t deadline = start + static_cast<std::uint32_t>(messages) * kSpacingMs + 30000;
  while (delivered < messages && link.Now() != deadline) {
    link.Advance();
    const std::uint32_t now = link.Now();
    link.Deliver(link.a);
    for (int n; (n = ikcp_recv(link.a.kcp.get(), in, sizeof(in))) >= 0; ++delivered) {
      std::uint32_t index = 0;
      std::memcpy(&index, in, sizeof(index));
      result.rttsMs.push_back(static_cast<double>(now - sentAt[index]));
    }
    update(link.a, 0);
    if (sent < messages && (now - start) % kSpacingMs == 0) {
      const auto index = static_cast<std::uint32_t>(sent);
      std::memcpy(msg, &index, sizeof(index));
      sentAt[index] = now;
      ikcp_send(link.a.kcp.get(), msg, sizeof(msg));
      ++sent;
    }
    link.Deliver(link.b);
    for (int n; (n = ikcp_recv(link.b.kcp.get(), in, sizeof(in))) >= 0;) ikcp_send(link.b.kcp.get(), in, n);
    update(link.b, 3);  // the server's interval is not in step with the client's
  }
  result.datagrams += link.a.outputs + link.b.outputs;
  result.messages += messages;
}

// The channel's way of updating against updating on the interval alone, on a path
// with loss (the argument, in percent) and a 60 to 124 ms round trip; four seeds of
// 5000 messages each, the same seeds for both.
void BM_LossyEchoDatagrams(benchmark::State& state) {
  const double loss = static_cast<double>(state.range(0)) / 100.0;
  constexpr int kMessages = 5000;
  EchoResult tick, interval;
  for (auto _ : state) {
    tick = {};
    interval = {};
    for (std::uint32_t seed : {20240601u, 7u, 1234u, 99991u}) {
      const Bench::LinkSettings settings{loss, 30, 62, seed};
      RunEcho(settings, UpdateMode::EveryTick, kMessages, tick);
      RunEcho(settings, UpdateMode::IntervalOnly, kMessages, interval);
    }
  }
  const auto perMessage = [](const EchoResult& r) {
    return r.rttsMs.empty() ? 0 : static_cast<double>(r.datagrams) / static_cast<double>(r.rttsMs.size());
  };
  const auto mean = [](const EchoResult& r) {
    double sum = 0;
    for (double v : r.rttsMs) sum += v;
    return r.rttsMs.empty() ? 0 : sum / static_cast<double>(r.rttsMs.size());
  };
  state.counters["tick_dgram_per_msg"] = perMessage(tick);
  state.counters["intv_dgram_per_msg"] = perMessage(interval);
  state.counters["dgram_ratio"] = perMessage(tick) / std::max(1e-9, perMessage(interval));
  state.counters["tick_rtt_mean_ms"] = mean(tick);
  state.counters["intv_rtt_mean_ms"] = mean(interval);
  state.counters["tick_rtt_p99_ms"] = Percentile(tick.rttsMs, 0.99);
  state.counters["intv_rtt_p99_ms"] = Percentile(interval.rttsMs, 0.99);
  state.counters["tick_rtt_max_ms"] = Percentile(tick.rttsMs, 1.0);
  state.counters["intv_rtt_max_ms"] = Percentile(interval.rttsMs, 1.0);
  state.counters["undelivered"] = static_cast<double>(tick.messages + interval.messages) -
                                  static_cast<double>(tick.rttsMs.size() + interval.rttsMs.size());
}
BENCHMARK(BM_LossyEchoDatagrams)->Arg(10)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
