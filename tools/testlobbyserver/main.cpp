// corvane_testlobbyserver: a lobby server on 127.0.0.1 for local runs and load
// tests. It stops by itself after --seconds.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tools/testlobbyserver/TestLobbyServer.h"

namespace {

// A seat given as "id:camp".
bool ParseSeat(const std::string& text, bool computer, Corvane::RoomPlayer& seat) {
  // The trailing %c catches leftover text: "7:1" fills two fields and passes, "7:1x" fills three
  // and "7" only one, so both are refused. On refusal the seat is left untouched; on success its
  // skin is 0.
  unsigned id = 0;
  int camp = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%u:%d%c", &id, &camp, &rest) != 2) return false;
  seat = Corvane::RoomPlayer{id, computer, camp, 0};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Corvane::TestLobbyServerSettings settings;
  // Replaces the 60000 ms default of maxRunMs in every run, since the conversion below always
  // writes it.
  double seconds = 300;
  CLI::App app{"Loopback lobby server for tests"};
  app.add_option("--port", settings.port, "TCP port on 127.0.0.1 (0 picks one)")->check(CLI::Range(0, 65535));
  app.add_option("--seconds", seconds, "stop after this long")->check(CLI::Range(1.0, 3600.0));
  app.add_option("--version", settings.gameVersion, "game version answered to the version check");
  app.add_option("--late", settings.versionRequestsIgnored, "version requests left unanswered first")
      ->check(CLI::Range(0, 100000));
  app.add_option("--frame-ip", settings.frameServerIp, "frame server address named by the room message");
  app.add_option("--frame-port", settings.frameServerPort, "frame server port named by the room message");
  app.add_option("--game-type", settings.gameType, "game type named by the room message");
  std::vector<std::string> humans, computers;
  app.add_option("--human", humans, "a human seat of the room, as id:camp");
  app.add_option("--computer", computers, "a computer seat of the room, as id:camp (seated after the humans)");
  // The upper bound equals the default maxClients of 16, which no option here changes.
  app.add_option("--clients-per-room", settings.clientsPerRoom,
                 "clients that confirm matching before the room message goes to all of them")
      ->check(CLI::Range(std::size_t{1}, std::size_t{16}));
  app.add_flag("--split", settings.splitFrames, "write every frame in three parts");
  // Read in seconds but stored in milliseconds, so the defaults pass through these locals: 60000
  // becomes 60.0 and, if the option is absent, 60000 again.
  double idleSeconds = settings.idleMs / 1000.0, stuckSeconds = settings.stuckMs / 1000.0;
  app.add_option("--idle", idleSeconds, "drop a client that sends nothing this long, in seconds")
      ->check(CLI::Range(0.01, 3600.0));
  app.add_option("--stuck", stuckSeconds, "drop a client that takes none of its queued bytes this long, in seconds")
      ->check(CLI::Range(0.01, 3600.0));
  app.add_option("--queue-bytes", settings.maxQueuedBytes, "drop a client whose unsent bytes would pass this")
      ->check(CLI::Range(std::size_t{1024}, std::size_t{1} << 30));
  // Returns from main on a bad option or a help request, so nothing below sees half-read settings.
  CLI11_PARSE(app, argc, argv);
  // Humans are seated before computers whatever the order on the command line: --computer 9:2
  // --human 7:1 gives seats 7, 9.
  for (auto [list, computer] : {std::pair{&humans, false}, std::pair{&computers, true}}) {
    for (const std::string& text : *list) {
      Corvane::RoomPlayer seat;
      if (!ParseSeat(text, computer, seat)) {
        std::fprintf(stderr, "a seat is id:camp, not %s\n", text.c_str());
        return 2;
      }
      settings.roomPlayers.push_back(seat);
    }
  }
  // The range checks keep the products small: the largest, 3600 s, is 3600000 ms and fits 32 bits.
  settings.maxRunMs = static_cast<std::uint32_t>(seconds * 1000);
  settings.idleMs = static_cast<std::uint32_t>(idleSeconds * 1000);
  settings.stuckMs = static_cast<std::uint32_t>(stuckSeconds * 1000);

  Corvane::TestLobbyServer server(settings);
  // Asks the server for the port, because settings.port may be the 0 that lets it pick one.
  std::printf("lobby server on 127.0.0.1:%d\n", server.Port());
  // Output to a pipe is usually buffered until exit; the flush lets a waiting script read the port
  // now.
  std::fflush(stdout);
  while (!server.IsStopped()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 0;
}
