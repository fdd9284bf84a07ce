#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Corvane {

// A seat of the room the lobby makes: a human, or a computer player that the
// clients play themselves.
struct RoomPlayer {
  std::uint32_t id = 0;
  bool computer = false;
  std::int32_t camp = 0;
  std::int32_t skin = 0;
};

struct TestLobbyServerSettings {
  int port = 0;                       // on 127.0.0.1; 0 picks a free one
  std::uint32_t maxRunMs = 60000;     // the server stops by itself after this long
  std::int32_t gameVersion = 1;       // answered to 203
  int versionRequestsIgnored = 0;     // 203 requests left unanswered first (a late answer)
  std::string frameServerIp = "127.0.0.1";  // where the room message (400) points
  std::string frameServerPort = "0";
  std::int32_t serverType = 1;
  std::int32_t seed = 12345;
  std::int32_t gameType = 1;              // the room's game
  std::vector<RoomPlayer> roomPlayers;    // the room's seats, in this order
  // The confirmations (305) a room gathers before its room message (400) goes to
  // all of them: 1 gives each client its room at once; the number of human seats
  // makes a match of that many clients start together.
  std::size_t clientsPerRoom = 1;
  bool splitFrames = false;           // write every frame in three parts
  std::size_t maxFrameLength = 1024 * 1024;
  std::size_t maxClients = 16;
  std::size_t maxQueuedBytes = 1024 * 1024;  // a client whose unsent bytes would pass this is dropped
  std::uint32_t idleMs = 60000;              // a client that sends nothing this long is dropped
  std::uint32_t stuckMs = 10000;             // a client that takes none of its queued bytes this long is dropped
};

}  // namespace Corvane
