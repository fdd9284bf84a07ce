/*
 * Decides when a match ends and moves the computer paddle. The time rule counts down and spawns
 * extra balls on the way, and the goal rule compares the players' goal counts with the limit. Both
 * end the match through one function, which fills the two result entries and then sends a
 * game-over command to the world. The computer cat keeps a target ball and moves its paddle
 * through the same Move as a touch drag, so the same step limit and rail ends apply.
 */
#include "games/pingpong/PingPong_Rules.h"

#include "games/pingpong/PingPong_Ball.h"
#include "games/pingpong/PingPong_Player.h"
#include "games/pingpong/World_PingPong.h"
#include "games/pingpong/World_PingPongConstant.h"
#include "lockstep/GameCommand.h"
#include "services/GameConstant.h"

namespace Corvane::PingPong {
namespace {
using FixMath::Fix64;
using FixMath::FixVector3;
using K = World_PingPongConstant;
}  // namespace

void PingPong_RaiseGameOver(World_PingPong& world, GameMain::Msg::EGame_Result first,
                            GameMain::Msg::EGame_Result second) {
  // The entries are filled before the command is raised, so its handler finds the results in
  // place. If a player is missing, the entry's id is left untouched, but its result is still
  // written.
  GameOverPlayerData& e0 = world.WorldGameOverNode().GetGameOverPlayerData(0);
  GameOverPlayerData& e1 = world.WorldGameOverNode().GetGameOverPlayerData(1);
  if (PingPong_Player* p0 = world.GetSGPlayer(0)) e0.set_id(p0->Id());
  if (PingPong_Player* p1 = world.GetSGPlayer(1)) e1.set_id(p1->Id());
  e0.set_m_game_result(first);
  e1.set_m_game_result(second);
  GameCommand* cmd = GameCommand::Create();
  cmd->Command_Type = EGameCommand_Type::EC_GameOver;
  // Recycles the command when the function is left, even by an exception from the handler.
  struct Recycle {
    GameCommand* c;
    ~Recycle() { c->Recycle(); }
  } recycle{cmd};
  world.HandleGameCommand(*cmd);
}

// The time rule.

RTime::RTime(World_PingPong& world) : m_World_PingPong(world), m_CountDown_WR(&world) {}

bool RTime::Init() {
  // Written directly and not through SetCurTime, so setting the start time runs no phase check.
  m_CurTime = static_cast<float>(K::Instance().GameTotalTime);
  m_CountDown_WR.SetTrgCount(GameConstant::Instance().ICountDown);
  m_Phase1Subscribed = true;
  m_Phase2Subscribed = true;
  return WoldRule::Init();
}

void RTime::SetCurTime(float seconds) {
  m_CurTime = seconds;
  // The phase checks run on every set with the new value, while subscribed.
  if (m_Phase1Subscribed) Check_IPhase1(m_CurTime);
  // Both checks see the same value, so one jump from 130 to 70 seconds passes the marks at 120 and
  // 80 and spawns two balls.
  if (m_Phase2Subscribed) Check_IPhase2(m_CurTime);
}

void RTime::Check_IPhase1(float remaining) {
  if (remaining > static_cast<float>(K::TGamePhase1)) return;
  // Dropping the subscription is what limits this phase to one ball, since the time stays below
  // the mark from here on.
  m_Phase1Subscribed = false;
  m_World_PingPong.BallMg()->Spawn();
}

void RTime::Check_IPhase2(float remaining) {
  if (remaining > static_cast<float>(K::TGamePhase2)) return;
  m_Phase2Subscribed = false;
  m_World_PingPong.BallMg()->Spawn();
}

void RTime::Update(float seconds) {
  // Once time has run out the rule stands still, so the tie is raised once.
  if (m_IsTrigger) return;
  SetCurTime(m_CurTime - seconds);
  if (m_CurTime <= 0.0f) {
    m_IsTrigger = true;
    // Time is up: a tie whatever the score.
    PingPong_RaiseGameOver(m_World_PingPong, GameMain::Msg::ETie, GameMain::Msg::ETie);
  }
  m_CountDown_WR.UpdateCurTime(m_CurTime);
}

// The goal rule.

void RGoal::Update(float /*seconds*/) {
  if (m_IsTrigger || m_World_PingPong.Wold_State() != EWold_State::E_InGaming) return;
  for (PingPong_Player* p : m_World_PingPong.Ls_PingPongPlayer()) {
    if (p->GoalNub() >= K::MaxNubGoalBall) {
      GameOverTrg();
      return;
    }
  }
}

// A missing player counts as zero goals. With 10 against 7, the first entry gets the victory and
// the second the failure.
void RGoal::GameOverTrg() {
  PingPong_Player* p0 = m_World_PingPong.GetSGPlayer(0);
  PingPong_Player* p1 = m_World_PingPong.GetSGPlayer(1);
  const int g0 = p0 != nullptr ? p0->GoalNub() : 0;
  const int g1 = p1 != nullptr ? p1->GoalNub() : 0;
  using namespace GameMain::Msg;
  if (g0 == g1) {
    PingPong_RaiseGameOver(m_World_PingPong, ETie, ETie);
  } else if (g0 > g1) {
    PingPong_RaiseGameOver(m_World_PingPong, EVictory, EFailure);
  } else {
    PingPong_RaiseGameOver(m_World_PingPong, EFailure, EVictory);
  }
}

// The computer paddle.

PingPong_Ball* PingPong_AICat::GetTarget() const {
  // A positive dot product means the ball's speed points towards the paddle. With the paddle at x
  // -8, a ball at x 0 and a speed of -3 along x, it is -8 times -3, or 24, so the ball qualifies.
  const FixVector3& paddle = m_Player.Actor().V3_Position();
  for (PingPong_Ball* ball : m_Player.World().BallMg()->Ls_ActivePingPongBall())
    if (FixVector3::Dot(paddle - ball->V3_Position(), ball->Speed()) > Fix64::Zero()) return ball;
  return nullptr;
}

void PingPong_AICat::Update(float /*seconds*/) {
  if (m_Player.PlayerState() != PingPong_Player::EPlayerState::Move) return;
  // A target is kept until it leaves play. The update that looks for a new one does not move the
  // paddle.
  if (m_BallTarget == nullptr || !m_BallTarget->Active()) {
    m_BallTarget = GetTarget();
    return;
  }
  PingPong_Actor& actor = m_Player.Actor();
  FixVector3 d = actor.V3_Position() - m_BallTarget->V3_Position();
  // While the ball is moving away the paddle waits, but the target is kept in case the ball turns
  // back.
  if (FixVector3::Dot(d, m_BallTarget->Speed()) < Fix64::Zero()) return;
  // Normalizing makes the step length depend on TAI_Speed and not on the distance. Move then uses
  // only the vertical part, so a ball nearly level with the paddle causes a small step.
  d = d.Normalized();
  actor.Move(d * K::Instance().TAI_Speed);
}

}  // namespace Corvane::PingPong
