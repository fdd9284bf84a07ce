#pragma once
// The gun-duel world (game type 2): two cowboys on vertical rails at the arena's
// edges, bullets bouncing between them off borders and obstacles, three states
// (prepare, play, game over), two phases, and the rules that end the match by life
// or after 180 seconds.
#include <cstdint>
#include <string>
#include <vector>

#include "lockstep/CountDown_WR.h"
#include "lockstep/EWold_State.h"
#include "lockstep/WoldRule.h"
#include "lockstep/Wold_View.h"
#include "lockstep/WorldBase.h"
#include "lockstep/WorldInstance.h"
#include "games/cowboy/Cowboy_Map.h"
#include "games/cowboy/Cowboy_Player.h"
#include "games/cowboy/Obstacles_Mg.h"

namespace Corvane {
class ICowboyUI_Window;
}  // namespace Corvane

namespace Corvane::Cowboy {

class World_Cowboy;

enum class EPhase : uint8_t { EPhase_1 = 0, EPhase_2 = 1 };
enum class ECowboyWorldState : uint8_t { Prepare = 0, InGaming = 1, GameOver = 2 };

// Ends the match when a cowboy's life is 0 or less (or on command 99): more life
// wins, equal lives tie.
class RLife : public WoldRule {
 public:
  void Update(float seconds) override;
  void GameOver();
};

// The match clock: 180 s, phase 2 at 120 s left, the last ten seconds counted aloud,
// a tie when the time is up.
class RTime : public WoldRule {
 public:
  bool Init() override;
  void Update(float seconds) override;
  void Check_IPhase(float secondsLeft);
  float CurTime() const { return m_CurTime; }

 private:
  float m_CurTime = 0;
  bool m_PhaseListener = false;
  std::unique_ptr<CountDown_WR> m_CountDown_WR;
};

class Wold_CowboyView : public Wold_View {
 public:
  // The muzzle spark, turned from right to the direction (none: unturned).
  void GenTiao(Host::Vector3 position, const Host::Vector3* direction);
};

class World_Cowboy : public WorldInstance<World_Cowboy> {
 public:
  World_Cowboy();
  ~World_Cowboy() override;

  bool Init() override;
  bool Load(const Corvane::StartGame_Data& data) override;
  // Builds the world; false (with LoadError saying why) for start data or map data
  // it cannot play.
  virtual bool AfterLoad(const Corvane::StartGame_Data& data);
  void Update(float scaled, float unscaled) override;
  bool Shut() override;
  void LoadEftPool() override;
  void GameStart_Finish_Act(const GameCommand& cmd) override;
  void GameOver_Act(const GameCommand& cmd) override;
  uint64_t StateHash() override;

  void Prepare();
  void SetPhase(EPhase phase);
  void Cowboy_Act(const Command& cmd);
  Cowboy_Player* CreateCowboy_Player(const GamePlayerData& data);
  Cowboy_Player* GetPyById(uint32_t id) const;
  Cowboy_Player* GetPyByCamp(int camp) const;
  Cowboy_Player* GetPyBySceneObject(const Host::GameObject* go) const;
  Cowboy_Player* GetSGPlayer(int index) const;

  ECowboyWorldState Fsm() const { return m_Fsm; }
  uint32_t AI_UId() const { return m_AI_UId; }
  EPhase Phase() const { return m_EPhase; }
  Cowboy_Map* GetCowboy_Map() const { return m_Cowboy_Map; }
  Cowboy_Cache* GetCowboy_Cache() const { return m_Cowboy_Cache; }
  Obstacles_Mg* GetObstacles_Mg() const { return m_Obstacles_Mg; }
  Wold_CowboyView* GetWold_CowboyView() const { return m_Wold_CowboyView; }
  RLife* GetRLife() const { return m_RLife; }
  RTime* GetRTime() const { return m_RTime; }
  const std::vector<Cowboy_Player*>& Ls_CowboyPlayer() const { return m_Ls_CowboyPlayer; }
  // The head-up display, asked for again when none is held.
  ICowboyUI_Window* CowboyUI();
  const std::string& LoadError() const { return m_LoadError; }

  // Sounds and effects, through the presentation host; failures are logged there.
  void PlaySound(int assetId, float pitch = 1.0f);
  void PlayBkSound(int assetId);
  void PlayPtc(int assetId, Host::Vector3 at, float angleDegrees = 0, bool turned = false);

 protected:
  // Steps 1 to 4 of the build: seed, ids and the world's own nodes in tree order.
  void BuildNodes(const Corvane::StartGame_Data& data);
  bool Refuse(const std::string& why);
  void ChangeFsm(ECowboyWorldState state);

  ECowboyWorldState m_Fsm = ECowboyWorldState::Prepare;
  uint32_t m_AI_UId = 0;
  Cowboy_Map* m_Cowboy_Map = nullptr;
  Cowboy_Cache* m_Cowboy_Cache = nullptr;
  Obstacles_Mg* m_Obstacles_Mg = nullptr;
  Wold_CowboyView* m_Wold_CowboyView = nullptr;
  RLife* m_RLife = nullptr;
  RTime* m_RTime = nullptr;
  ICowboyUI_Window* m_CowboyUI = nullptr;
  EPhase m_EPhase = EPhase::EPhase_1;
  std::vector<Cowboy_Player*> m_Ls_CowboyPlayer;
  std::string m_LoadError;
};

// The tutorial's gun duel (game type 101): the guide window paces it; the computer
// cowboy never decides, and play starts with the right cowboy at 20 life.
class World_Cowboy_Guide : public World_Cowboy {
 public:
  bool AfterLoad(const Corvane::StartGame_Data& data) override;
  bool Shut() override;
  void Guide_Prepare();
  Cowboy_Player* Main_Py() const { return m_Main_Py; }
  Cowboy_Player* Other_Py() const { return m_Other_Py; }

 private:
  Cowboy_Player* m_Main_Py = nullptr;
  Cowboy_Player* m_Other_Py = nullptr;
};

// Registers both worlds with the match player.
void RegisterCowboyWorlds();

}  // namespace Corvane::Cowboy
