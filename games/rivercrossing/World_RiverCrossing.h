#pragma once
// The frog race: two frogs race right over a river, jumping from box to box. A frog
// that falls in, or lags too far behind the camera, loses one of its five lives and
// comes back on the furthest box either frog reached. The match ends when a frog
// has no life left or after 180 s.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/fsm/Fsm.h"
#include "lockstep/Wold_View.h"
#include "lockstep/EWold_State.h"
#include "lockstep/MsgFilter.h"
#include "lockstep/WorldInstance.h"
#include "lockstep/World_Map.h"
#include "lockstep/windows/IRiverCrossingUI_Window.h"

namespace Corvane::RiverCrossing {

class World_RiverCrossing;
class Frog_Player;
class FrogCam;
class RiverCrossing_BoxGen;
class Land_Map;
class RTime;
class RLife;

// The map: the instance of the map template under the main scene object, which is
// the parent of everything the game shows.
class RiverCrossing_Map : public World_Map {
 public:
  bool Init() override;
  Host::GameObject* Go_Map() const { return m_Go_Map.Get(); }
  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();

 private:
  Host::Handle<Host::GameObject> m_Go_Map;
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
};

// An empty holder object for the game's spare scene objects.
class RiverCrossing_Cache : public CNodeBehaviour {
 public:
  Host::GameObject& GoCache();

 private:
  Host::Handle<Host::GameObject> m_GoCache;
};

// Opens with frame array 2 and closes with frame array 1.
class RiverCrossing_View : public Wold_View {
 public:
  static constexpr int OpeningArray = 2;
  WorldBase* World() const override;
  void ReadyStart() override;
};

// A game-command filter of the race that lets everything through; the world makes
// none, it is there for filter sets that name it.
class MF_InGame : public MF_LockStep {
 public:
  explicit MF_InGame(World_RiverCrossing* world) : m_World_RiverCrossing(world) {}
  bool CheckFilter(void*, const GameCommand*, void*) override { return true; }
  World_RiverCrossing* World() const { return m_World_RiverCrossing; }

 private:
  World_RiverCrossing* m_World_RiverCrossing;
};

class RiverCrossing_Prepare : public Fsm::FsmState<World_RiverCrossing> {
 public:
  void OnEnter(Fsm::IFsm<World_RiverCrossing>* fsm) override;
  void OnUpdate(Fsm::IFsm<World_RiverCrossing>* fsm, float t, float real) override;
};
class RiverCrossing_InGame : public Fsm::FsmState<World_RiverCrossing> {
 public:
  void OnEnter(Fsm::IFsm<World_RiverCrossing>* fsm) override;
  void OnUpdate(Fsm::IFsm<World_RiverCrossing>* fsm, float t, float real) override;
};
class RiverCrossing_GameOver : public Fsm::FsmState<World_RiverCrossing> {
 public:
  void OnEnter(Fsm::IFsm<World_RiverCrossing>* fsm) override;
  void OnUpdate(Fsm::IFsm<World_RiverCrossing>* fsm, float t, float real) override;
};

class World_RiverCrossing : public WorldInstance<World_RiverCrossing> {
 public:
  World_RiverCrossing();
  ~World_RiverCrossing() override;

  // A new world, for the match player's factory of game type 4.
  static std::unique_ptr<World_RiverCrossing> Create();
  // Makes GamePlayer create this world for game type 4 and registers the game's
  // template components.
  static void Register();

  bool Init() override;
  // Refuses start data without exactly two players of distinct ids.
  bool Load(const Corvane::StartGame_Data& data) override;
  virtual bool AfterLoad(const Corvane::StartGame_Data& data);
  void Update(float scaled, float unscaled) override;
  bool Shut() override;
  void LoadEftPool() override;
  void GameStart_Finish_Act(const GameCommand& cmd) override;
  void GameOver_Act(const GameCommand& cmd) override;

  void Prepare();
  Frog_Player* CreatePingPong_Player(const GamePlayerData& data);
  void Frog_Act(const Command& cmd);
  Frog_Player* GetPyById(uint32_t id) const;
  Frog_Player* GetSGPlayer(int index) const;
  // Raises game command 2 (the rules' end of the match).
  void RaiseGameOver();

  uint64_t StateHash() override;

  Fsm::Fsm<World_RiverCrossing>& Fsm() { return *m_Fsm; }
  bool InPhase_GameOver() const;
  Corvane::RiverCrossing::RiverCrossing_View* RiverCrossing_View() const { return m_RiverCrossing_View; }
  Corvane::RiverCrossing::RiverCrossing_Cache* RiverCrossing_Cache() const { return m_RiverCrossing_Cache; }
  Corvane::RiverCrossing::FrogCam* FrogCam() const { return m_FrogCam; }
  Corvane::RiverCrossing::RiverCrossing_Map* RiverCrossing_Map() const { return m_RiverCrossing_Map; }
  RiverCrossing_BoxGen* BoxGen() const { return m_RiverCrossing_BoxGen; }
  Corvane::RiverCrossing::Land_Map* Land_Map() const { return m_Land_Map; }
  Corvane::RiverCrossing::RTime* RTime() const { return m_RTime; }
  const std::vector<Frog_Player*>& Ls_Player() const { return m_Ls_Player; }
  uint32_t AI_UId() const { return m_AI_UId; }
  void SetAI_UId(uint32_t id) { m_AI_UId = id; }
  IRiverCrossingUI_Window* RiverCrossingUI();

 private:
  uint32_t m_AI_UId = 0;
  std::unique_ptr<Fsm::Fsm<World_RiverCrossing>> m_Fsm;
  RiverCrossing_Prepare* m_Prepare = nullptr;
  RiverCrossing_InGame* m_InGame = nullptr;
  RiverCrossing_GameOver* m_GameOver = nullptr;
  Corvane::RiverCrossing::RiverCrossing_View* m_RiverCrossing_View = nullptr;
  Corvane::RiverCrossing::RiverCrossing_Cache* m_RiverCrossing_Cache = nullptr;
  Corvane::RiverCrossing::FrogCam* m_FrogCam = nullptr;
  IRiverCrossingUI_Window* m_RiverCrossingUI = nullptr;
  Corvane::RiverCrossing::RiverCrossing_Map* m_RiverCrossing_Map = nullptr;
  RiverCrossing_BoxGen* m_RiverCrossing_BoxGen = nullptr;
  Corvane::RiverCrossing::Land_Map* m_Land_Map = nullptr;
  Corvane::RiverCrossing::RTime* m_RTime = nullptr;
  std::vector<Frog_Player*> m_Ls_Player;
};

}  // namespace Corvane::RiverCrossing
