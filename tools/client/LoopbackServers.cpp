/*
 * Brings the servers up in a fixed order: the package server, then for online matches the frame
 * server with its thread, and the lobby last, because its settings carry the frame server's port.
 * The frame-server thread and the owner share only atomics while it runs: one to stop it, two to
 * read its progress.
 */
#include "tools/client/LoopbackServers.h"

#include <stdexcept>
#include <string>

namespace Corvane::Client {

LoopbackServers::LoopbackServers(const StartGame_Data& room, bool online, double speed,
                                 const std::filesystem::path& packageFolder, int clients)
    : m_Clock(speed), m_Package(packageFolder) {
  if (!m_Package.IsRunning()) throw std::runtime_error("package server: cannot bind");
  TestLobbyServerSettings lobby;
  lobby.maxRunMs = 30 * 60 * 1000;
  lobby.idleMs = 30 * 60 * 1000;
  lobby.gameType = room.m_game_type();
  lobby.seed = room.m_seed();
  lobby.serverType = 0;
  lobby.clientsPerRoom = static_cast<std::size_t>(clients);
  for (const auto& p : room.m_ls_gameplayerdata())
    lobby.roomPlayers.push_back(RoomPlayer{p.id(), p.m_type() == GamePlayerData::AI_Player, p.m_camp(), p.skin()});
  if (online) {
    TestFrameServerSettings frames;
    // With speed 10 the limit is 18,000,000 ms on the scaled clock, which is still 30 real
    // minutes.
    frames.players = clients;
    // Its own clock runs fast: the run limit is in that clock's time.
    frames.maxRunMs = static_cast<std::uint32_t>(30 * 60 * 1000 * speed);
    m_FrameServer = std::make_unique<TestFrameServer>(frames, m_Clock);
    if (!m_FrameServer->IsBound()) throw std::runtime_error("test frame server: cannot bind");
    lobby.frameServerPort = std::to_string(m_FrameServer->EndPoint().Port());
    m_Thread = std::thread([this] { RunFrameServer(); });
  }
  m_Lobby = std::make_unique<TestLobbyServer>(lobby);
}

LoopbackServers::~LoopbackServers() {
  // The flag must be set before the join, or the join would wait until the frame server stopped by
  // itself. Offline no thread was started and joinable() is false.
  m_Stop = true;
  if (m_Thread.joinable()) m_Thread.join();
  m_Lobby->Stop();
}

void LoopbackServers::RunFrameServer() {
  while (!m_Stop.load() && !m_FrameServer->IsStopped()) {
    m_FrameServer->Update();
    // Copied out after each update so other threads can read the state without touching the
    // server.
    m_Started = m_FrameServer->IsStarted();
    m_Frames = m_FrameServer->ClosedFrames();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace Corvane::Client
