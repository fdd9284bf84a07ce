#include "tools/loadtest/LoadRun.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "tools/loadtest/PLogin.h"
#include "tools/loadtest/PTcp1.h"
#include "tools/loadtest/PressureMainKcp.h"
#include "tools/testframeserver/TestFrameServerHost.h"
#include "tools/testlobbyserver/TestLobbyServer.h"

namespace Corvane::LoadTest {
namespace {

using Clock = std::chrono::steady_clock;

// Rendered frames at 30 per second of real time until done() or the time is up;
// each frame hands its measured seconds to update.
void FrameLoop(double seconds, const std::function<void(float)>& update, const std::function<bool()>& done) {
  const auto start = Clock::now();
  const auto end = start + std::chrono::duration<double>(seconds);
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 30));
  auto last = start, next = start + step;
  while (Clock::now() < end && !done()) {
    std::this_thread::sleep_until(next);
    const auto now = Clock::now();
    update(std::chrono::duration<float>(now - last).count());
    last = now;
    next = std::max(next + step, now);
  }
}

// The threads a server made in this process added, for its CPU apart from the clients'.
template <class Make>
auto MakeServer(std::vector<int>& threads, Make make) {
  const std::vector<int> before = ProcessThreads();
  auto server = make();
  for (int tid : ProcessThreads())
    if (!std::binary_search(before.begin(), before.end(), tid)) threads.push_back(tid);
  return server;
}

void Finish(LoadResult& result, LoadStats& stats, const std::string& title, Clock::time_point start, double cpuAtStart,
            const std::vector<int>& serverThreads, double serverCpuAtStart) {
  result.ran = true;
  result.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  const double all = ProcessCpuSeconds() - cpuAtStart;
  if (!serverThreads.empty()) result.serverCpuSeconds = ThreadsCpuSeconds(serverThreads) - serverCpuAtStart;
  result.cpuSeconds = all - std::max(0.0, result.serverCpuSeconds);
  result.roundTrip = stats.RoundTrip();
  result.frameLag = stats.Lag();
  result.sent = stats.SentCount();
  result.received = stats.ReceivedCount();
  result.report = stats.Report(title, result.clients, result.wallSeconds, result.cpuSeconds, result.serverCpuSeconds);
}

LoadResult RunKcp(const LoadOptions& options) {
  LoadResult result;
  std::vector<int> serverThreads;
  std::unique_ptr<TestFrameServerHost> server;
  IPEndPoint endpoint;
  if (options.server) {
    endpoint = *options.server;
  } else {
    TestFrameServerSettings settings;
    settings.players = static_cast<int>(options.clients);
    settings.maxRunMs = static_cast<uint32_t>((options.seconds + 5) * 1000);
    server = MakeServer(serverThreads, [&] { return std::make_unique<TestFrameServerHost>(settings); });
    endpoint = server->EndPoint();
  }
  PKcpSettings settings;
  settings.gameSeconds = options.gameSeconds;
  const double cpu = ProcessCpuSeconds();
  const double serverCpu = ThreadsCpuSeconds(serverThreads);
  const auto start = Clock::now();
  {
    PressureMainKcp main(settings);
    main.Max_PKcp = options.clients;
    main.Ips = endpoint.Address();
    main.Ports = endpoint.Port();
    main.Start();
    if (options.testTask) main.TestTask();
    main.StartKcp();
    result.clients = main.Clients();
    FrameLoop(options.seconds, [&](float dt) { main.Update(dt); }, [&] { return main.AllGameOver(); });
    for (const auto& c : main.List()) {
      if (c->m_EPKcpSt != EPKcpSt::EPLogin) ++result.inGame;
      if (c->m_EPKcpSt == EPKcpSt::EPGameOver) ++result.gameOver;
    }
    main.Disable();
    Finish(result, main.Stats(), "kcp load test", start, cpu, serverThreads, serverCpu);
  }
  if (server) result.serverFrames = server->Inspect([](const TestFrameServer& s) { return s.ClosedFrames(); });
  return result;
}

std::unique_ptr<TestLobbyServer> MakeLobby(const LoadOptions& options) {
  TestLobbyServerSettings settings;
  settings.maxClients = options.clients + 1;
  settings.maxRunMs = static_cast<uint32_t>((options.seconds + 5) * 1000);
  return std::make_unique<TestLobbyServer>(settings);
}

// The lobby the clients talk to: the given server, or a test lobby started in this
// process (kept in `server`, its threads in `serverThreads`).
IPEndPoint LobbyEndpoint(const LoadOptions& options, std::vector<int>& serverThreads,
                         std::unique_ptr<TestLobbyServer>& server) {
  if (options.server) return *options.server;
  server = MakeServer(serverThreads, [&] { return MakeLobby(options); });
  return IPEndPoint("127.0.0.1", server->Port());
}

LoadResult RunTcp(const LoadOptions& options) {
  LoadResult result;
  std::vector<int> serverThreads;
  std::unique_ptr<TestLobbyServer> server;
  const IPEndPoint endpoint = LobbyEndpoint(options, serverThreads, server);
  const double cpu = ProcessCpuSeconds();
  const double serverCpu = ThreadsCpuSeconds(serverThreads);
  const auto start = Clock::now();
  PressureMainTcp main;
  main.Max_PTcp = options.clients;
  main.Ips = endpoint.Address();
  main.Ports = endpoint.Port();
  main.StartTcp();
  result.clients = main.Clients();
  FrameLoop(options.seconds, [&](float dt) { main.Update(dt); }, [] { return false; });
  main.Disable();
  Finish(result, main.Stats(), "tcp ping load test", start, cpu, serverThreads, serverCpu);
  return result;
}

LoadResult RunLogin(const LoadOptions& options) {
  LoadResult result;
  std::vector<int> serverThreads;
  std::unique_ptr<TestLobbyServer> server;
  const IPEndPoint endpoint = LobbyEndpoint(options, serverThreads, server);
  const double cpu = ProcessCpuSeconds();
  const double serverCpu = ThreadsCpuSeconds(serverThreads);
  const auto start = Clock::now();
  Lobby::PLoginSettings settings;
  settings.gameSeconds = options.gameSeconds;
  Lobby::TestMainMenu menu(endpoint.Address(), std::to_string(endpoint.Port()), static_cast<int32_t>(options.clients),
                           settings);
  menu.Start();
  menu.Init();
  result.clients = menu.Clients().size();
  const auto ended = [&] {
    return std::all_of(menu.Clients().begin(), menu.Clients().end(), [](const auto& c) {
      return c->StateMachine() && c->StateMachine()->CurrentState() &&
             dynamic_cast<Lobby::PGameOver_St*>(c->StateMachine()->CurrentState()) != nullptr;
    });
  };
  FrameLoop(options.seconds, [&](float dt) { menu.Update(dt); }, ended);
  for (const auto& c : menu.Clients()) {
    result.logins += c->LoginsSent();
    result.matchRequests += c->MatchRequests();
  }
  menu.Quit();
  Finish(result, menu.Stats(), "tcp login load test", start, cpu, serverThreads, serverCpu);
  return result;
}

}  // namespace

LoadResult RunLoad(const LoadOptions& options) {
  LoadOptions bounded = options;
  bounded.clients = std::min<uint32_t>(options.clients, PressureMainKcp::MaxClients);
  bounded.seconds = std::clamp(options.seconds, 0.0, 3600.0);
  try {
    switch (bounded.kind) {
      case LoadKind::Kcp: return RunKcp(bounded);
      case LoadKind::Tcp: return RunTcp(bounded);
      case LoadKind::Login: return RunLogin(bounded);
    }
  } catch (const std::exception& e) {
    LoadResult failed;
    failed.failure = e.what();
    return failed;
  }
  return {};
}

}  // namespace Corvane::LoadTest
