#pragma once
// A lobby server on 127.0.0.1 for tests. It speaks the lobby link's framing and
// answers a short conversation: the login notice on connect (202), ping echo (100), version check (203 → 204, which
// may be left unanswered a few times), login (200 → 201; each login is given the
// room's next human seat), matching (300 → 301, then its confirmation 304,
// answered by 305; once clientsPerRoom clients have confirmed, each of them gets the
// room message 400 that names the frame server and carries the game type and the
// seats), settlement (306 on request, answered by 307) and the replay
// upload (308 → 309, kept for inspection). Tests can also drop every connection,
// send the reconnect notice (101) and have frames written in parts.
//
// One worker thread owns the sockets; the other operations queue work for it.
// Nothing blocks that thread: every client has a bounded send queue written
// without blocking, and a client is dropped when its queue would overflow, when it
// takes none of its queued bytes for stuckMs or sends nothing for idleMs. So no
// client holds up another, and the server stops by itself after maxRunMs.
#include <poll.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <google/protobuf/message.h>

#include "framework/MonotonicClock.h"
#include "net/ByteArray.h"
#include "protocol/Messages.h"
#include "tools/testlobbyserver/ClientSendQueue.h"
#include "tools/testlobbyserver/TestLobbyServerSettings.h"

namespace Corvane {

class TestLobbyServer {
 public:
  // clock: the one the time-outs and the run time are measured on; it must outlive
  // the server.
  explicit TestLobbyServer(TestLobbyServerSettings settings = {},
                           const MonotonicClock& clock = MonotonicClock::Steady());
  ~TestLobbyServer();
  TestLobbyServer(const TestLobbyServer&) = delete;
  TestLobbyServer& operator=(const TestLobbyServer&) = delete;

  int Port() const { return m_Port; }
  bool IsStopped() const { return m_Stopped.load(); }
  void Stop();

  // Work for the server thread, done on its next turn.
  void SendToAll(uint32_t id, const google::protobuf::Message& body);
  void SendReConnect();
  void SendSettlement(int32_t result, int32_t gold, int32_t stars);
  void DropConnections();
  void SplitFrames(bool split);

  // What arrived, for the tests to read.
  std::vector<uint32_t> ReceivedIds() const;
  std::vector<GameMain::Msg::SendReplayData_Req> Replays() const;
  std::vector<GameMain::Msg::MakeSettlement_Res> Settlements() const;
  int Connections() const { return m_Connections.load(); }
  int OpenConnections() const;

 private:
  // The fuzz target's seam (fuzz/tools): it reads a connection of its own.
  friend class TestLobbyServerProbe;

  struct Client {
    Client(int socket, std::size_t maxQueued, std::uint64_t nowMs)
        : fd(socket), out(maxQueued), lastReceivedMs(nowMs) {}
    int fd = -1;
    ByteArray pending;  // received bytes short of a whole frame
    ClientSendQueue out;
    std::uint64_t lastReceivedMs;
    uint32_t uid = 0;  // named by its matching request
    // Confirmed matching (305) and waits for its room, with the matching type it named.
    bool confirmed = false;
    int32_t matchingType = 0;
  };

  // The server's one time read, in milliseconds.
  std::uint64_t NowMs() const;

  void Run();
  void Turn();
  int PollClients();
  void Accept();
  bool ReadFrom(Client& client);
  void Handle(Client& client, std::span<const uint8_t> payload);
  // The room's start data as the client with uid sees it: its own seat is the main
  // player, the other humans' are other players, the computers' AI players.
  GameMain::Msg::StartGame_Data RoomStart(uint32_t uid) const;
  // The seat id the next login is given: the human seats in turn, from the first.
  uint32_t NextHumanSeat();
  // Sends the room message to the confirmed clients once there are enough of them.
  void OpenRoomWhenFull();
  void Write(Client& client, uint32_t id, const google::protobuf::Message& body);
  void WriteFrame(Client& client, std::span<const uint8_t> frame);
  void Post(std::function<void()> work);
  void FlushAndExpire(std::uint64_t nowMs);
  void Drop(Client& client, const char* why);  // logged
  void Close(Client& client);
  void CloseAll();

  TestLobbyServerSettings m_Settings;
  const MonotonicClock& m_Clock;
  int m_Listener = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stop{false};
  std::atomic<bool> m_Stopped{false};
  std::atomic<int> m_Connections{0};
  std::atomic<bool> m_Split{false};
  std::vector<std::unique_ptr<Client>> m_Clients;  // server thread only
  std::vector<pollfd> m_PollFds;                   // server thread only: the listener, then m_Clients
  int m_VersionRequests = 0;                       // server thread only
  std::size_t m_Logins = 0;                        // server thread only

  mutable std::mutex m_Lock;  // guards what follows
  std::vector<std::function<void()>> m_Work;
  std::vector<uint32_t> m_ReceivedIds;
  std::vector<GameMain::Msg::SendReplayData_Req> m_Replays;
  std::vector<GameMain::Msg::MakeSettlement_Res> m_Settlements;
  int m_Open = 0;

  std::thread m_Thread;
};

}  // namespace Corvane
