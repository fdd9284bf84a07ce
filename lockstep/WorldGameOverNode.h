#pragma once
// Holds the game-over data the world reports at the end of a match: one entry for
// each of the first two players, filled by the rules.
#include <stdexcept>

#include "framework/CNodeBehaviour.h"
#include "lockstep/LockstepRecords.h"

namespace Corvane {

class WorldGameOverNode : public CNodeBehaviour {
 public:
  bool Init() override {
    m_GameOver_Data.clear_m_ls_gameoverplayerdata();
    m_GameOver_Data.add_m_ls_gameoverplayerdata();
    m_GameOver_Data.add_m_ls_gameoverplayerdata();
    return CNodeBehaviour::Init();
  }
  // Index 0 or 1; another index throws std::out_of_range.
  GameOverPlayerData& GetGameOverPlayerData(int index) {
    if (index < 0 || index >= m_GameOver_Data.m_ls_gameoverplayerdata_size())
      throw std::out_of_range("GameOverPlayerData index");
    return *m_GameOver_Data.mutable_m_ls_gameoverplayerdata(index);
  }
  const Corvane::GameOver_Data& GameOver_Data() const { return m_GameOver_Data; }

 private:
  Corvane::GameOver_Data m_GameOver_Data;
};

}  // namespace Corvane
