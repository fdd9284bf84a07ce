#pragma once
// A paddle-ball player: its paddle on the rail of its side, the touch-drag reader
// that moves a human's paddle, the cat animation and, for a computer player, the
// computer cat that steers. Camp 0 plays on the left, any other camp on the right.
#include <cstdint>
#include <memory>

#include "framework/RootBehaviour.h"
#include "lockstep/Actor.h"
#include "lockstep/LockStepPlayer.h"
#include "lockstep/TriggerAction.h"
#include "platform/fixmath/FixVector3.h"

namespace Host {
class SkeletonAnimation;
class TextMesh;
}  // namespace Host

namespace Corvane::PingPong {

class PingPong_AICat;
class PingPong_Player;
class World_PingPong;

// The paddle: its position on the rail is the one the rules use.
class PingPong_Actor : public Actor {
 public:
  enum class EStand_Dir : int { EStand_Left = 0, EStand_Right = 1 };
  enum class EMove_Dir : int { EMove_Stop = 0, EMove_Up = 1, EMove_Down = 2 };

  explicit PingPong_Actor(PingPong_Player& player) : m_PingPong_Player(player) {}

  bool Init() override;
  void Update(float /*seconds*/) override {}

  void SetStandDir(EStand_Dir dir);
  // One drag step: its vertical part, cut to one unit either way, within the rail.
  void Move(const FixMath::FixVector3& step);
  // The timed rail movement by the move direction.
  void Move(FixMath::Fix64 seconds);
  void SetMoveDir(EMove_Dir dir) { m_Move_Dir = dir; }

  const FixMath::FixVector3& V3_Position() const { return m_V3_Position; }
  // Stores the position and moves the paddle object there.
  void SetV3_Position(const FixMath::FixVector3& position);
  const FixMath::FixVector3& V3_Up() const { return m_V3_Up; }
  const FixMath::FixVector3& V3_Down() const { return m_V3_Down; }
  EStand_Dir StandDir() const { return m_StandDir; }
  EMove_Dir Move_Dir() const { return m_Move_Dir; }
  FixMath::Fix64 TMoveTotal() const { return m_TMoveTotal; }
  FixMath::Fix64 TMoveCur() const { return m_TMoveCur; }
  Host::TextMesh* TextName() const { return m_TextName; }
  PingPong_Player& Player() const { return m_PingPong_Player; }

 private:
  PingPong_Player& m_PingPong_Player;
  EStand_Dir m_StandDir = EStand_Dir::EStand_Left;
  FixMath::FixVector3 m_V3_Up, m_V3_Down;
  EMove_Dir m_Move_Dir = EMove_Dir::EMove_Stop;
  FixMath::FixVector3 m_V3_Position;
  FixMath::Fix64 m_TMoveTotal, m_TMoveCur;
  Host::TextMesh* m_TextName = nullptr;
};

// Reads a player's touch commands as relative drags of its paddle.
class World_PingPong_Input : public CNodeBehaviour {
 public:
  explicit World_PingPong_Input(PingPong_Player& player) : m_PingPong_Player(player) {}

  void HandleCommand(const Command& cmd);

  bool BTouch() const { return m_BTouch; }
  const FixMath::FixVector3& Touch_DtPt() const { return m_Touch_DtPt; }
  const FixMath::FixVector3& Touch_CurPt() const { return m_Touch_CurPt; }
  PingPong_Player& Player() const { return m_PingPong_Player; }

  // A command's touch point: each float by the fixed-point rule, so NaN gives 0
  // and values beyond the range the saturated bounds.
  static FixMath::FixVector3 TouchPoint(const Command& cmd);

 private:
  PingPong_Player& m_PingPong_Player;
  bool m_BTouch = false;
  FixMath::FixVector3 m_Touch_DtPt;
  FixMath::FixVector3 m_Touch_CurPt;
};

// The cat on the paddle: idle, and a short hit animation.
class PingPong_Anim : public CNodeBehaviour {
 public:
  enum class EPingPongSt : int { E_Idle_St = 0, E_Col_St = 1 };
  static constexpr float ColSeconds = 0.3f;

  explicit PingPong_Anim(PingPong_Player& player);

  bool Init() override;
  void Idle_Anim();
  // The hit animation, and the idle one 0.3 s later; a hit during it changes nothing.
  void Col_Anim();

  EPingPongSt PingPong_St() const { return m_PingPong_St; }
  Host::SkeletonAnimation* SklAnim() const { return m_SklAnim; }

 private:
  PingPong_Player& m_PingPong_Player;
  Host::SkeletonAnimation* m_SklAnim = nullptr;
  EPingPongSt m_PingPong_St = EPingPongSt::E_Idle_St;
  TriggerAction m_Col_Anim_Finish_Cache;
};

class PingPong_Player : public LockStepPlayer {
 public:
  enum class EPingPongBrain : int { Brain_None = 0, Brain_Player = 1, Brain_AI = 2 };
  enum class EPlayerState : int { InActive = 0, Move = 1, Dead = 2 };

  PingPong_Player(World_PingPong& world, const Corvane::GamePlayerData& data);
  ~PingPong_Player() override;

  bool Init() override;
  bool Shut() override;
  void Update(float seconds) override;
  void HandleCommand(const Command& cmd) override;

  // Play starts: the player moves.
  void Prepare();
  void AddGoldNub();
  // Shows the goal count on the score slot of the player's camp.
  void SetGoldNubView();
  // Plays that slot's effect once.
  void SetGoldNubPesView();

  World_PingPong& World() const { return m_World_PingPong; }
  PingPong_Actor& Actor() const { return *m_PingPong_Actor; }
  World_PingPong_Input& Input() const { return *m_World_PingPong_Input; }
  PingPong_Anim& Anim() const { return *m_PingPong_Anim; }
  PingPong_AICat* AICat() const { return m_PingPong_AICat.get(); }
  EPlayerState PlayerState() const { return m_PlayerState; }
  void SetPlayerState(EPlayerState state) { m_PlayerState = state; }
  EPingPongBrain PingPongBrain() const { return m_PingPongBrain; }
  int GoalNub() const { return m_GoalNub; }
  void SetGoalNub(int goals) { m_GoalNub = goals; }
  RootBehaviour<PingPong_Player>& RootBv() { return m_RootBv; }

 private:
  void EnterState(EPlayerState state);

  World_PingPong& m_World_PingPong;
  EPingPongBrain m_PingPongBrain = EPingPongBrain::Brain_None;
  EPlayerState m_PlayerState = EPlayerState::InActive;
  int m_GoalNub = 0;
  RootBehaviour<PingPong_Player> m_RootBv{this};
  std::unique_ptr<PingPong_Actor> m_PingPong_Actor;
  std::unique_ptr<World_PingPong_Input> m_World_PingPong_Input;
  std::unique_ptr<PingPong_Anim> m_PingPong_Anim;
  std::unique_ptr<PingPong_AICat> m_PingPong_AICat;
};

}  // namespace Corvane::PingPong
