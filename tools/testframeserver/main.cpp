// corvane_testframeserver: a frame server on 127.0.0.1 for local online matches and
// load tests. It stops by itself after --seconds.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include "tools/testframeserver/TestFrameServerHost.h"

// Parses the options, starts the host on its own thread and then only waits until that has
// stopped.
int main(int argc, char** argv) {
  Corvane::TestFrameServerSettings settings;
  double seconds = 300;
  CLI::App app{"Loopback frame server for tests"};
  app.add_option("--port", settings.port, "UDP port on 127.0.0.1 (0 picks one)")->check(CLI::Range(0, 65535));
  app.add_option("--players", settings.players, "ready players that start the match")->check(CLI::Range(1, 64));
  app.add_option("--seconds", seconds, "stop after this long")->check(CLI::Range(1.0, 3600.0));
  app.add_option("--loss", settings.faults.loss, "datagram loss probability")->check(CLI::Range(0.0, 1.0));
  app.add_option("--delay", settings.faults.delayMs, "added delay in ms")->check(CLI::Range(0, 5000));
  app.add_option("--reorder", settings.faults.reorder, "reordering probability")->check(CLI::Range(0.0, 1.0));
  app.add_option("--sender-idle", settings.faults.senderIdleMs, "forget a sender silent this long, in ms")
      ->check(CLI::Range(1, 3600000));
  // Returns from main on a bad option or a help request, before any socket is opened.
  CLI11_PARSE(app, argc, argv);
  // Fractions of a second count: 1.5 becomes 1500. The upper limit of 3600 gives 3,600,000, well
  // within 32 bits.
  settings.maxRunMs = static_cast<std::uint32_t>(seconds * 1000);

  Corvane::TestFrameServerHost host(settings);
  // Prints the host's real address, the only way to learn the port when 0 was given.
  std::printf("frame server on %s\n", host.EndPoint().ToString().c_str());
  // Output to a pipe is buffered, so without the flush a script waiting for this line would not
  // see it while the server runs.
  std::fflush(stdout);
  while (!host.IsStopped()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 0;
}
