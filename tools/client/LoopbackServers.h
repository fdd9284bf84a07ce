#pragma once
// The loopback test lobby, the package server with the signed sample package and,
// for online matches, the test frame server, started by the client's road itself. The frame server runs on its own thread and closes
// frames on a clock that runs `speed` times faster than real time, so a headless
// match does not take its minutes; the client's catch-up rule takes the frames.
#include <atomic>
#include <memory>
#include <thread>

#include "framework/MonotonicClock.h"
#include "lockstep/LockstepRecords.h"
#include "tools/packageserver/PackageHttpServer.h"
#include "tools/testframeserver/TestFrameServer.h"
#include "tools/testlobbyserver/TestLobbyServer.h"

namespace Corvane::Client {

// The steady clock, running `speed` times as fast from the moment it is made.
class ScaledClock final : public MonotonicClock {
 public:
  explicit ScaledClock(double speed) : m_Speed(speed), m_Start(Steady().Now()) {}
  std::chrono::nanoseconds Now() const override {
    const auto elapsed = Steady().Now() - m_Start;
    return m_Start + std::chrono::nanoseconds(static_cast<std::int64_t>(static_cast<double>(elapsed.count()) * m_Speed));
  }

 private:
  double m_Speed;
  std::chrono::nanoseconds m_Start;
};

class LoopbackServers {
 public:
  // The lobby's room is the start data's: its seats, game type and seed. The
  // package server serves packageFolder (the built sample package). The room and
  // the frame server wait for `clients` clients (one per human seat that plays).
  LoopbackServers(const StartGame_Data& room, bool online, double speed, const std::filesystem::path& packageFolder,
                  int clients = 1);
  ~LoopbackServers();
  LoopbackServers(const LoopbackServers&) = delete;
  LoopbackServers& operator=(const LoopbackServers&) = delete;

  int LobbyPort() const { return m_Lobby->Port(); }
  TestLobbyServer& Lobby() { return *m_Lobby; }
  // The download base address the entry settings take ("http://127.0.0.1:<port>/";
  // the entry adds "Android/").
  std::string PackageUrl() const { return "http://127.0.0.1:" + std::to_string(m_Package.Port()) + "/"; }
  bool FrameServerStarted() const { return m_Started.load(); }
  std::uint32_t FramesClosed() const { return m_Frames.load(); }

 private:
  void RunFrameServer();

  ScaledClock m_Clock;
  std::unique_ptr<TestFrameServer> m_FrameServer;
  std::unique_ptr<TestLobbyServer> m_Lobby;
  Tools::PackageHttpServer m_Package;
  std::atomic<bool> m_Stop{false};
  std::atomic<bool> m_Started{false};
  std::atomic<std::uint32_t> m_Frames{0};
  std::thread m_Thread;
};

}  // namespace Corvane::Client
