#pragma once
// Bounded load runs for the tool and the tests: a number of simulated clients for at
// most a number of seconds of real time, against the loopback test servers made in
// this process or against a server given by address, with the figures at the end.
#include <cstdint>
#include <optional>
#include <string>

#include "net/IPEndPoint.h"
#include "tools/loadtest/LoadStats.h"

namespace Corvane::LoadTest {

enum class LoadKind { Kcp, Tcp, Login };

struct LoadOptions {
  LoadKind kind = LoadKind::Kcp;
  uint32_t clients = 10;
  double seconds = 10;            // real time; the run stops by itself after it
  float gameSeconds = 120;        // a match client's game, a login client's session
  std::optional<IPEndPoint> server;  // none: a test server in this process
  bool testTask = false;          // KCP: the "TestTask" tasks beside the clients
};

struct LoadResult {
  bool ran = false;
  std::string failure;
  std::size_t clients = 0;
  double wallSeconds = 0;
  double cpuSeconds = 0;        // the clients': the process less the in-process server
  double serverCpuSeconds = -1;  // the in-process server's threads; -1 for a server elsewhere
  Percentiles roundTrip, frameLag;
  std::uint64_t sent = 0, received = 0;
  // KCP: clients that reached the game and that ended it; the server's closed frames.
  uint32_t inGame = 0, gameOver = 0, serverFrames = 0;
  // Login: accounts that logged in and match requests sent.
  uint32_t logins = 0, matchRequests = 0;
  std::string report;
};

LoadResult RunLoad(const LoadOptions& options);

}  // namespace Corvane::LoadTest
