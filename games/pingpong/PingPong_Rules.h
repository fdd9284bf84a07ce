#pragma once
// The two rules of a paddle-ball match and the computer paddle: the time rule
// counts 180 s down, brings in the extra balls and ends in a tie at 0; the goal
// rule ends the match at ten goals; the computer cat follows the ball coming at its
// paddle.
#include "framework/CNodeBehaviour.h"
#include "lockstep/CountDown_WR.h"
#include "lockstep/WoldRule.h"
#include "protocol/proto/lockstep.pb.h"

namespace Corvane::PingPong {

class PingPong_Ball;
class PingPong_Player;
class World_PingPong;

class RTime : public WoldRule {
 public:
  explicit RTime(World_PingPong& world);

  bool Init() override;
  void Update(float seconds) override;

  // The extra balls: one at 120 s remaining, one at 80 s, each once.
  void Check_IPhase1(float remaining);
  void Check_IPhase2(float remaining);

  float CurTime() const { return m_CurTime; }
  void SetCurTime(float seconds);
  bool Phase1Pending() const { return m_Phase1Subscribed; }
  bool Phase2Pending() const { return m_Phase2Subscribed; }
  const CountDown_WR& CountDown() const { return m_CountDown_WR; }

 private:
  World_PingPong& m_World_PingPong;
  float m_CurTime = 0;
  bool m_Phase1Subscribed = false;
  bool m_Phase2Subscribed = false;
  CountDown_WR m_CountDown_WR;
};

class RGoal : public WoldRule {
 public:
  explicit RGoal(World_PingPong& world) : m_World_PingPong(world) {}

  void Update(float seconds) override;
  // The result by goals, then the game-over command.
  void GameOverTrg();

 private:
  World_PingPong& m_World_PingPong;
};

// Writes the two game-over entries (start-data order) and raises game command 2.
void PingPong_RaiseGameOver(World_PingPong& world, GameMain::Msg::EGame_Result first,
                            GameMain::Msg::EGame_Result second);

class PingPong_AICat : public CNodeBehaviour {
 public:
  explicit PingPong_AICat(PingPong_Player& player) : m_Player(player) {}

  // One steering step towards the target ball.
  void Update(float seconds) override;
  // The first ball in play moving towards this paddle; none when no ball is.
  PingPong_Ball* GetTarget() const;

  PingPong_Player& Player() const { return m_Player; }
  PingPong_Ball* BallTarget() const { return m_BallTarget; }

 private:
  PingPong_Player& m_Player;
  PingPong_Ball* m_BallTarget = nullptr;
};

}  // namespace Corvane::PingPong
