#pragma once
// The paddle-ball world (game type 3): two paddles on the arena's left and right
// edges, balls that bounce between them, goals at the side borders, extra balls at
// 120 s and 80 s of remaining time, ten goals to win or a tie after 180 s.
//
// Its tree, in update order: clock, trigger scheduler, map, cache, effect pools,
// view, ball manager, time rule, goal rule, game-over node, then the players in
// start-data order. Three phases: the opening (only the trigger scheduler runs),
// play (the whole tree) and the closing (the trigger scheduler again).
#include <cstdint>
#include <string>
#include <vector>

#include "lockstep/MsgFilter.h"
#include "lockstep/WorldInstance.h"
#include "lockstep/windows/IPingPongUI_Window.h"

namespace Host {
class GameObject;
}

namespace Corvane::PingPong {

class PingPong_BallMg;
class PingPong_Cache;
class PingPong_Map;
class PingPong_Player;
class RTime;
class Wold_PingPongView;

class World_PingPong : public WorldInstance<World_PingPong> {
 public:
  static constexpr int GameType = 3;

  enum class EPhase : int { Prepare = 0, InGaming = 1, GameOver = 2 };

  World_PingPong();
  ~World_PingPong() override;

  // A new world; the match player's factory for game type 3.
  static std::unique_ptr<World_PingPong> Create();
  // Registers Create for game type 3 with the match players.
  static void Register();

  bool Init() override;
  // Refuses start data that does not hold exactly two players, one of camp 0 and
  // one of camp 1 (LoadError says why); otherwise builds the match.
  bool Load(const Corvane::StartGame_Data& data) override;
  virtual bool AfterLoad(const Corvane::StartGame_Data& data);
  void Update(float scaled, float unscaled) override;
  bool Shut() override;
  void LoadEftPool() override;
  void GameStart_Finish_Act(const GameCommand& cmd) override;
  void GameOver_Act(const GameCommand& cmd) override;
  uint64_t StateHash() override;

  // The opening sequence and the first phase.
  void Prepare();
  // A touch command of a player; only in play.
  void Player_Act(const Command& cmd);

  // Player queries: first match in list order, none when nothing matches.
  PingPong_Player* GetPy(uint32_t id) const;
  PingPong_Player* GetPyByCamp(int camp) const;
  bool IsPingPong_Player(const Host::GameObject* go) const;
  PingPong_Player* GetPlayer_ByGo(const Host::GameObject* go) const;
  // The player of the start data's entry at index; none for a missing entry.
  PingPong_Player* GetSGPlayer(int index) const;
  PingPong_Player* GetPlayer_ByName(const std::string& name) const;

  EPhase Phase() const { return m_Phase; }
  PingPong_BallMg* BallMg() const { return m_PingPong_BallMg; }
  Corvane::PingPong::PingPong_Cache* PingPong_Cache() const { return m_PingPong_Cache; }
  Corvane::PingPong::PingPong_Map* PingPong_Map() const { return m_PingPong_Map; }
  Corvane::PingPong::Wold_PingPongView* Wold_PingPongView() const { return m_Wold_PingPongView; }
  Corvane::PingPong::RTime* RTime() const { return m_RTime; }
  const std::vector<PingPong_Player*>& Ls_PingPongPlayer() const { return m_Ls_PingPongPlayer; }
  uint32_t AI_UId() const { return m_AI_UId; }
  void SetAI_UId(uint32_t id) { m_AI_UId = id; }
  // The head-up display opened at load, else the open one of the window manager.
  IPingPongUI_Window* PingPongUI();
  // Why the last load was refused; empty after a load that went through.
  const std::string& LoadError() const { return m_LoadError; }

  // Why the start data cannot make a paddle-ball match; empty when it can.
  static std::string CheckStartData(const Corvane::StartGame_Data& data);

 private:
  void ChangePhase(EPhase phase);

  uint32_t m_AI_UId = 0;
  EPhase m_Phase = EPhase::Prepare;
  PingPong_BallMg* m_PingPong_BallMg = nullptr;
  Corvane::PingPong::PingPong_Cache* m_PingPong_Cache = nullptr;
  Corvane::PingPong::PingPong_Map* m_PingPong_Map = nullptr;
  Corvane::PingPong::Wold_PingPongView* m_Wold_PingPongView = nullptr;
  Corvane::PingPong::RTime* m_RTime = nullptr;
  std::vector<PingPong_Player*> m_Ls_PingPongPlayer;
  IPingPongUI_Window* m_PingPongUI = nullptr;
  std::string m_LoadError;
};

// The paddle ball's game-command filter: it lets every command through.
class MF_InGame : public MF_LockStep {
 public:
  explicit MF_InGame(World_PingPong* world) : m_World_PingPong(world) {}
  bool CheckFilter(void*, const GameCommand*, void*) override { return true; }
  World_PingPong* World() const { return m_World_PingPong; }

 private:
  World_PingPong* m_World_PingPong;
};

}  // namespace Corvane::PingPong
