// Lobby link figures: block ring against a plain byte-vector queue, ping round
// trip to the test lobby over loopback, and the idle CPU of the two link workers.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "bench/common/AllocCounter.h"
#include "net/ByteBlockBuffer.h"
#include "net/TcpPeer.h"
#include "protocol/Messages.h"
#include "tools/testlobbyserver/TestLobbyServer.h"

namespace {

using namespace Corvane;

// Frames of a lobby-like size written, then everything read, as the peer does.
void BM_RingWriteRead(benchmark::State& state) {
  const std::size_t frame = static_cast<std::size_t>(state.range(0));
  std::vector<uint8_t> bytes(frame, 0x5A);
  ByteBlockBuffer ring(4096);
  std::vector<uint8_t> out;
  const long long allocs0 = BenchAlloc::Count();
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) ring.WriteAllBytes(bytes);
    out.clear();
    ring.ReadAllBytes(out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 16 * frame));
  state.counters["allocs_per_iter"] =
      static_cast<double>(BenchAlloc::Count() - allocs0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RingWriteRead)->Arg(64)->Arg(512)->Arg(4096);

void BM_VectorQueueWriteRead(benchmark::State& state) {
  const std::size_t frame = static_cast<std::size_t>(state.range(0));
  std::vector<uint8_t> bytes(frame, 0x5A);
  std::vector<uint8_t> queue;
  std::vector<uint8_t> out;
  const long long allocs0 = BenchAlloc::Count();
  for (auto _ : state) {
    for (int i = 0; i < 16; ++i) queue.insert(queue.end(), bytes.begin(), bytes.end());
    out.clear();
    out.insert(out.end(), queue.begin(), queue.end());
    queue.erase(queue.begin(), queue.end());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 16 * frame));
  state.counters["allocs_per_iter"] =
      static_cast<double>(BenchAlloc::Count() - allocs0) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VectorQueueWriteRead)->Arg(64)->Arg(512)->Arg(4096);

// A consumer that drains a partial amount each time (the socket taking what it can)
// makes the vector queue erase from the front; the ring only moves its reader.
void BM_RingPartialDrain(benchmark::State& state) {
  std::vector<uint8_t> bytes(512, 1);
  ByteBlockBuffer ring(4096);
  for (auto _ : state) {
    ring.WriteAllBytes(bytes);
    int32_t n = std::min(ring.Reader().GetHowManyCountCanReadInThisBlock(), 300);
    while (n > 0) {
      benchmark::DoNotOptimize(ring.Reader().Data());
      ring.Reader().MovePosition(n);
      n = std::min(ring.Reader().GetHowManyCountCanReadInThisBlock(), 300);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 512));
}
BENCHMARK(BM_RingPartialDrain);

void BM_VectorQueuePartialDrain(benchmark::State& state) {
  std::vector<uint8_t> bytes(512, 1);
  std::vector<uint8_t> queue;
  for (auto _ : state) {
    queue.insert(queue.end(), bytes.begin(), bytes.end());
    while (!queue.empty()) {
      const std::size_t n = std::min<std::size_t>(queue.size(), 300);
      benchmark::DoNotOptimize(queue.data());
      queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(n));
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 512));
}
BENCHMARK(BM_VectorQueuePartialDrain);

bool WaitFor(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}

// Ping frames to the test lobby and back through the peer's two workers.
void BM_LobbyPingRoundTrip(benchmark::State& state) {
  TestLobbyServer server;
  TcpPeer peer;
  peer.Init();
  std::atomic<int> echoes{0};
  peer.OnSocketReceive.Add([&](std::span<const uint8_t>) { ++echoes; });
  peer.Connect("127.0.0.1", server.Port());
  // The lobby greets every connection (202) first; that frame is no echo.
  if (!WaitFor([&] { return peer.IsConnected() && echoes.load() == 1; })) {
    state.SkipWithError("no connection");
    return;
  }
  GameMain::Msg::Ping_Msg ping;
  std::vector<double> micros;
  for (auto _ : state) {
    const int before = echoes.load();
    const auto t0 = std::chrono::steady_clock::now();
    ping.set_time(t0.time_since_epoch().count());
    peer.Send(MsgBase::CreateMsgBase(100u, ping));
    if (!WaitFor([&] { return echoes.load() > before; })) {
      state.SkipWithError("no echo");
      break;
    }
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  if (!micros.empty()) {
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  }
  peer.Dispose();
}
BENCHMARK(BM_LobbyPingRoundTrip)->Iterations(1000)->Unit(benchmark::kMicrosecond);

double ProcessCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU of the two workers over one idle second, in percent of one core; the main
// thread sleeps meanwhile. Arg 0: link down; arg 1: connected to a silent listener.
void BM_IdleWorkersCpu(benchmark::State& state) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::listen(fd, 1);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);

  TcpPeer peer;
  peer.Init();
  if (state.range(0) == 1) {
    peer.Connect("127.0.0.1", ntohs(addr.sin_port));
    WaitFor([&] { return peer.IsConnected(); });
  }
  double percent = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto t0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    percent = 100.0 * (ProcessCpuSeconds() - cpu0) / wall;
  }
  state.counters["cpu_percent_of_core"] = percent;
  peer.Dispose();
  ::close(fd);
}
BENCHMARK(BM_IdleWorkersCpu)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
