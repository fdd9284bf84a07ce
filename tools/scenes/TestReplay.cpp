/*
 * Wraps a ReplayPlayer so that a replay can be loaded from a file or from memory and then played,
 * stepped or stopped. Loading by name reads and parses the file, then goes through the overload
 * that takes parsed data. A turn observer collects state hashes as the player advances. With no
 * player loaded the controls do nothing, and the state queries report a stopped, finished replay.
 */
#include "tools/scenes/TestReplay.h"

#include "lockstep/IWorldHost.h"
#include "tools/scenes/SceneFiles.h"

namespace Corvane::Scenes {

bool TestReplay::Load(const std::filesystem::path& folder, const std::string& fileName) {
  File_Name = fileName;
  m_Error.clear();
  const auto path = FileInside(folder, fileName, m_Error);
  if (path.empty()) return false;
  std::string bytes;
  if (!ReadCapped(path, kMaxReplayBytes, bytes, m_Error)) return false;
  ReplayData replay;
  if (!ParseReplay(bytes, replay, m_Error)) {
    m_Error = fileName + ": " + m_Error;
    return false;
  }
  return Load(replay);
}

bool TestReplay::Load(const ReplayData& replay) {
  // The old player goes first, so a hash its observer might still add while it shuts down is
  // cleared with the rest.
  Quit();
  m_Hashes.clear();
  m_Replay_Player = std::make_unique<ReplayPlayer>();
  m_Replay_Player->SetWorldHost(&IWorldHost::Silent());
  // The observer captures this, which is sound because the scene owns the player and cannot be
  // copied.
  m_Replay_Player->SetTurnObserver([this](WorldBase& world, uint32_t) { m_Hashes.push_back(world.StateHash()); });
  m_Replay_Player->Init();
  if (!m_Replay_Player->Load(replay)) {
    m_Error = "the replay did not load: " + m_Replay_Player->Failure();
    m_Replay_Player.reset();
    return false;
  }
  // This is the state before the first turn, so after three turns the list holds four hashes. It
  // also means Hashes() is not empty after a successful load.
  m_Hashes.push_back(m_Replay_Player->World()->StateHash());
  return true;
}

void TestReplay::Play() {
  if (m_Replay_Player) m_Replay_Player->Play();
}

void TestReplay::Stop() {
  if (m_Replay_Player) m_Replay_Player->Stop();
}

void TestReplay::IFrameTurn(int frames) {
  if (m_Replay_Player && frames > 0) m_Replay_Player->SetFrameTurn(frames);
}

void TestReplay::NextFrameTurn() {
  if (m_Replay_Player) m_Replay_Player->SetNextFrameTurn();
}

void TestReplay::Update(float seconds) {
  if (m_Replay_Player) m_Replay_Player->Update(seconds, seconds);
}

void TestReplay::Quit() {
  if (!m_Replay_Player) return;
  m_Replay_Player->Shut();
  m_Replay_Player.reset();
}

bool TestReplay::AtEnd() const {
  return !m_Replay_Player || !m_Replay_Player->PlayerRecoder() ||
         m_Replay_Player->FrameCount() >= m_Replay_Player->PlayerRecoder()->GetEndFrameId();
}

std::string TestReplay::Text() const {
  if (!m_Replay_Player || !m_Replay_Player->PlayerRecoder()) return "FmId_Cur:0FmId_Count:0";
  return "FmId_Cur:" + std::to_string(m_Replay_Player->FrameCount()) +
         "FmId_Count:" + std::to_string(m_Replay_Player->PlayerRecoder()->GetEndFrameId());
}

}  // namespace Corvane::Scenes
