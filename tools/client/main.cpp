// The client: from the logo scene through the start-up chain into one match of a
// game against the computer, online through the loopback test lobby and frame
// server it starts itself (or servers already running), or offline; it prints its road and the result.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "tools/client/ClientRoad.h"

int main(int argc, char** argv) {
  using namespace Corvane::Client;
  CLI::App app{"Corvane client: the logo, the start-up chain and a match against the computer"};
  ClientOptions options;
  std::string names;
  for (const auto& g : ClientGames()) names += (names.empty() ? "" : ", ") + g.name;
  app.add_option("--game", options.game, "the game to play: " + (names.empty() ? std::string("none registered") : names))
      ->capture_default_str();
  app.add_flag("--offline", options.offline, "play the match through the offline player");
  app.add_flag("--realtime", options.realtime, "play at 30 frames a second");
  app.add_option("--seed", options.seed, "the match's seed")->capture_default_str();
  app.add_option("--config", options.configFile, "the entry component's configuration file (default data/Client.json)");
  app.add_option("--data", options.dataFolder, "the persistent data folder (default: a fresh temporary one)");
  app.add_option("--lobby-port", options.lobbyPort,
                 "the port of a test lobby already running on 127.0.0.1 (with --package-url: no servers of its own)")
      ->check(CLI::Range(1, 65535));
  app.add_option("--package-url", options.packageUrl,
                 "the download base of a package server already running, http://127.0.0.1:<port>/");
  app.add_option("--max-seconds", options.maxSeconds, "give up after this many seconds")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  try {
    const ClientResult result = RunClient(options, ClientGames(), stdout);
    if (!result.finished) std::fprintf(stderr, "client: %s\n", result.failure.c_str());
    return result.finished ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "client: %s\n", e.what());
    return 1;
  }
}
