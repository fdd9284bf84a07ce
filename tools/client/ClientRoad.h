#pragma once
// The client as a program: the logo scene, the start-up chain and one match of a
// chosen game against the computer, online through the loopback test servers or
// offline, printing each step, the windows at each procedure change, and the result.
#include <cstdio>
#include <string>
#include <vector>

#include "lockstep/LockstepRecords.h"
#include "tools/client/ClientGames.h"

namespace Corvane::Client {

struct ClientOptions {
  std::string game = "cowboy";
  bool offline = false;
  // 30 rendered frames a second of real time; else fixed 1/30 s frames as fast as
  // the servers allow.
  bool realtime = false;
  int seed = 1;
  // The configuration file of the entry component; empty: data/Client.json.
  std::string configFile;
  // The persistent data folder; empty: a fresh temporary one, removed afterwards.
  std::string dataFolder;
  // How many times faster than real time the frame server runs headless.
  double speed = 30.0;
  // Give up after this much real time.
  double maxSeconds = 120.0;
  // The folder the loopback package server serves; empty: the built sample package.
  std::string packageFolder;
  // Servers already running on 127.0.0.1, given together: the test lobby's port and
  // the package server's download base ("http://127.0.0.1:<port>/"). Then the client
  // starts no servers of its own; the lobby names the frame server.
  int lobbyPort = 0;
  std::string packageUrl;
};

struct ClientResult {
  bool finished = false;
  std::string failure;
  bool gameOver = false;
  GameOver_Data result;
  uint32_t turns = 0;
  bool replayUploaded = false;
  std::vector<std::string> procedures;  // in the order the machine changed to them
  // From the client's own test lobby; empty when it used servers already running.
  int replaysAtLobby = 0;
  // What the test lobby received, in order.
  std::vector<uint32_t> lobbyIds;
  // The replays the lobby stored, each as its encoded replay record.
  std::vector<std::string> replays;
};

// The source tree this was built from ($CORVANE_SOURCE_DIR when set).
std::string SourceDir();
// The build tree (for the built bundles; $CORVANE_BINARY_DIR when set).
std::string BinaryDir();

ClientResult RunClient(const ClientOptions& options, const std::vector<GameRegistration>& games, std::FILE* out);

}  // namespace Corvane::Client
