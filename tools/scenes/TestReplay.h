#pragma once
// The replay viewer: loads a replay by plain name from a folder (the built-in
// resources' "Replay" or the recordings), checks it, and plays it at match pace, a
// frame per rendered frame, or steps it by hand. The state hash after load and
// after every turn is kept, to compare with the recorded match.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "lockstep/ReplayPlayer.h"

namespace Corvane::Scenes {

class TestReplay {
 public:
  TestReplay() = default;
  ~TestReplay() { Quit(); }
  TestReplay(const TestReplay&) = delete;
  TestReplay& operator=(const TestReplay&) = delete;

  // The built-in resources' folder of replays.
  static constexpr const char* ReplayFolder = "Replay";

  // "Load": false, with why in Error(), for a name that is not plain, a file that
  // cannot be read or is not a sound replay, or a world that refuses it.
  bool Load(const std::filesystem::path& folder, const std::string& fileName);
  bool Load(const ReplayData& replay);
  void Play();
  void Stop();
  // "IFrameTurn" and "NextFrameTurn": turns by hand, playing or not.
  void IFrameTurn(int frames);
  void NextFrameTurn();
  // Once per rendered frame.
  void Update(float seconds);
  // Shuts the player (quit); harmless twice.
  void Quit();

  // "FmId_Cur:" + the turns made + "FmId_Count:" + the end frame.
  std::string Text() const;
  ReplayPlayer* Player() const { return m_Replay_Player.get(); }
  bool IsStop() const { return !m_Replay_Player || m_Replay_Player->IsStop(); }
  bool AtEnd() const;
  const std::vector<uint64_t>& Hashes() const { return m_Hashes; }
  const std::string& Error() const { return m_Error; }

  std::string File_Name;
  int IFT = 1;

 private:
  std::unique_ptr<ReplayPlayer> m_Replay_Player;
  std::vector<uint64_t> m_Hashes;
  std::string m_Error;
};

}  // namespace Corvane::Scenes
