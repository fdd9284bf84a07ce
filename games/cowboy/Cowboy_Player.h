#pragma once
// One duellist: a player of the start data sliding along its rail on its own, with
// its actor (the scene object bullets hit), its rail movement, its gun, its views
// and, for a computer player, the opponent logic. Its nodes are its children in the
// world's tree, so each of them reaches the world it belongs to.
#include <cstdint>

#include "framework/CNodeBehaviour.h"
#include "lockstep/Actor.h"
#include "lockstep/LockStepPlayer.h"
#include "platform/fixmath/FixVector3.h"

namespace Host {
class BoxCollider2D;
class Animator;
}  // namespace Host

namespace Corvane {
class ICowboyPlayerUI;
}  // namespace Corvane

namespace Corvane::Cowboy {

class World_Cowboy;
class CowboyGun;
class Cowboy_AnimView;
class CowboyUIView;

enum class ECoybooyBrain : uint8_t { Brain_None = 0, Brain_Player = 1, Brain_AI = 2 };
enum class ECowboyState : uint8_t { InActive = 0, Move = 1, Shoot = 2, BeAck = 3, Dead = 4 };
enum class EStand_Dir : uint8_t { EStand_Left = 0, EStand_Right = 1 };
enum class EMove_Dir : uint8_t { EMove_Up = 0, EMove_Down = 1 };
enum class ECowboy_Energy : uint8_t { E_Normal = 0, E_Violent = 1 };

inline EMove_Dir Flip(EMove_Dir d) { return d == EMove_Dir::EMove_Up ? EMove_Dir::EMove_Down : EMove_Dir::EMove_Up; }

// The life with the two things that listen to it: the cowboy's violence check and
// the health bar. Replacing it at death keeps the same object and drops the
// listeners, so a bar that held on to it never reads a freed value.
class CowboyLife {
 public:
  int32_t Value() const { return m_Value; }
  // Sets the value and tells the listeners.
  void Set(int32_t value);
  // A fresh life of 0 with no listeners.
  void Replace();
  void ListenEnergy(bool on) { m_EnergyListener = on; }
  bool ListensEnergy() const { return m_EnergyListener; }
  void SetBar(ICowboyPlayerUI* bar) { m_Bar = bar; }
  ICowboyPlayerUI* Bar() const { return m_Bar; }
  void SetOwner(class Cowboy_Player* owner) { m_Owner = owner; }

 private:
  int32_t m_Value = 0;
  bool m_EnergyListener = false;
  ICowboyPlayerUI* m_Bar = nullptr;
  Cowboy_Player* m_Owner = nullptr;
};

class CowboyActor : public Actor {
 public:
  bool Init() override;
  const FixMath::FixVector3& V3_Position() const { return m_V3_Position; }
  void SetV3_Position(const FixMath::FixVector3& p);
  void ViolentAction(bool violent);
  void Reset() {}
  Host::BoxCollider2D* Bc2d() const;
  Host::Animator* Ator() const;

 private:
  FixMath::FixVector3 m_V3_Position;
};

class CowboyMove : public CNodeBehaviour {
 public:
  void Move(FixMath::Fix64 step);
  void SwitchMoveDir();
  bool CanSwitchMoveDir() const;
  void SwitchDir() { m_Move_Dir = Flip(m_Move_Dir); }

  EMove_Dir Move_Dir() const { return m_Move_Dir; }
  void SetMove_Dir(EMove_Dir d) { m_Move_Dir = d; }
  const FixMath::FixVector3& V3_Up() const { return m_V3_Up; }
  const FixMath::FixVector3& V3_Down() const { return m_V3_Down; }
  void SetV3_Up(const FixMath::FixVector3& v) { m_V3_Up = v; }
  void SetV3_Down(const FixMath::FixVector3& v) { m_V3_Down = v; }
  FixMath::Fix64 TMoveTotal() const { return m_TMoveTotal; }
  FixMath::Fix64 TMoveCur() const { return m_TMoveCur; }
  void SetTMoveCur(FixMath::Fix64 t) { m_TMoveCur = t; }
  void SetTMoveTotal(FixMath::Fix64 t) { m_TMoveTotal = t; }
  Cowboy_Player* Player() const;

 private:
  EMove_Dir m_Move_Dir = EMove_Dir::EMove_Up;
  FixMath::FixVector3 m_V3_Up, m_V3_Down;
  FixMath::Fix64 m_TMoveTotal;
  FixMath::Fix64 m_TMoveCur;

 public:
  CowboyMove();
};

// The computer opponent: every 60 to 119 turns in its cowboy's move state it
// shoots (70 in 100) or reverses, through the same command a player's key sends.
class CowboyAI : public CNodeBehaviour {
 public:
  bool Init() override;
  void Update(float seconds) override;
  int Operate_Fm() const { return m_Operate_Fm; }

 private:
  int m_Operate_Fm = 0;
};

class Cowboy_Player : public LockStepPlayer {
 public:
  Cowboy_Player(World_Cowboy& world, const Corvane::GamePlayerData& data);

  bool Init() override;
  bool Shut() override;
  void Update(float seconds) override;
  void HandleCommand(const Command& cmd) override;

  void ChangeState(ECowboyState state);
  void Spawn(const FixMath::FixVector3& up, const FixMath::FixVector3& down);
  void AddLife(int delta);
  void BeAckAct();
  void DeathAct();
  void Energy_Check(int life);
  void ResetBeAck();
  void CheckBeAck(FixMath::Fix64 seconds);
  void BeAckFinishAct();
  void InActive_Act();
  void GameOverAct();
  void BeAck1(float x, float y);
  void BeAck2(float x, float y, float angleDegrees);
  bool IsMainPlayer() const;

  ECoybooyBrain CowboyBrain() const { return m_CowboyBrain; }
  ECowboyState CowboyState() const { return m_CowboyState; }
  EStand_Dir StandDir() const { return m_StandDir; }
  ECowboy_Energy Cowboy_Energy() const { return m_Cowboy_Energy; }
  World_Cowboy& World() const { return m_World; }
  CowboyActor* Actor() const { return m_CowboyActor; }
  CowboyMove* Move() const { return m_CowboyMove; }
  CowboyGun* Gun() const { return m_CowboyGun; }
  Cowboy_AnimView* AnimView() const { return m_Cowboy_AnimView; }
  CowboyUIView* UIView() const { return m_UIView; }
  CowboyAI* AI() const { return m_CowboyAI; }
  CowboyLife& Life() { return m_Life; }
  const CowboyLife& Life() const { return m_Life; }
  FixMath::Fix64 FBeAck() const { return m_FBeAck; }
  // The tutorial takes the opponent away from its computer cowboy.
  void RemoveAI();

 private:
  void Enter(ECowboyState state);
  void Leave(ECowboyState state);

  World_Cowboy& m_World;
  ECoybooyBrain m_CowboyBrain = ECoybooyBrain::Brain_None;
  ECowboyState m_CowboyState = ECowboyState::InActive;
  EStand_Dir m_StandDir = EStand_Dir::EStand_Left;
  CowboyActor* m_CowboyActor = nullptr;
  CowboyMove* m_CowboyMove = nullptr;
  CowboyGun* m_CowboyGun = nullptr;
  Cowboy_AnimView* m_Cowboy_AnimView = nullptr;
  CowboyUIView* m_UIView = nullptr;
  CowboyAI* m_CowboyAI = nullptr;
  FixMath::Fix64 m_FBeAck;
  CowboyLife m_Life;
  ECowboy_Energy m_Cowboy_Energy = ECowboy_Energy::E_Normal;
  bool m_Built = false;
};

}  // namespace Corvane::Cowboy
