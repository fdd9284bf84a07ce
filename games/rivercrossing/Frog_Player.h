#pragma once
// One frog of the race. A press starts charging, the release jumps with a speed
// that grows with the charge; the frog flies under gravity and, while falling,
// looks for ground with two short rays down from its feet and for walls with three
// short rays right from its face. Ground that is a box is a landing; the river is a
// fall into the water, which costs a life after 0.5 s.
//
// All motion is fixed point and advances only in frame turns; the rays are queries
// of the world's collision scene.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/RootBehaviour.h"
#include "framework/fsm/Fsm.h"
#include "lockstep/Actor.h"
#include "lockstep/LockStepPlayer.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SkeletonAnimation.h"
#include "platform/host/present/TextMesh.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Corvane::RiverCrossing {

class World_RiverCrossing;
class Frog_Player;

enum class EFrogBrain : int { Brain_None = 0, Brain_Player = 1, Brain_AI = 2 };
enum class EPlayerState : int { InActive = 0, Idle = 1, Foco = 2, Jump = 3, ReBound = 4, FallInWater = 5, Birth = 6 };

// The frog's motion: speed, charge and water times, the ray origins and the one
// hit buffer every cast writes into.
class Frog_Control : public CNodeBehaviour {
 public:
  using Fix64 = FixMath::Fix64;
  using FixVector3 = FixMath::FixVector3;

  bool Init() override;
  void Reset();
  void StartFoco();
  void FinishFoco();
  void Update_Foco(float t);
  void Update_Jump(float t);
  void Update_Fall(float t);
  void CorrectSpeed();
  bool CheckOnFace();
  bool CheckOnGround();
  void StartFallWater() { m_TFallWater = Fix64(); }
  void Update_FallWater(float t);
  void StartReBound() { m_TReBound = Fix64(); }
  void Update_ReBound(float t);

  Frog_Player* Player();
  const FixVector3& TSSpeed() const { return m_TSSpeed; }
  void SetTSSpeed(const FixVector3& s) { m_TSSpeed = s; }
  Fix64 TFoco() const { return m_TFoco; }
  Fix64 TFallWater() const { return m_TFallWater; }
  int GetObsMask() const { return m_ObsMask; }

 private:
  Frog_Player* m_Frog_Player = nullptr;
  FixVector3 m_TSSpeed;
  Fix64 m_TFoco;
  Fix64 m_TReBound;
  Fix64 m_TFallWater;
  std::vector<FixVector3> m_Ls_TSFoot;
  std::vector<FixVector3> m_Ls_TSFace;
  int m_ObsMask = 0;
  std::array<Physics2D::RaycastHit2D, 3> m_Rh2ds_Hits{};
};

// The frog's scene object and its fixed-point position.
class Frog_Actor : public Actor {
 public:
  bool Init() override;
  Frog_Player* Player();
  const FixMath::FixVector3& V3_Position() const { return m_V3_Position; }
  void V3_Position(const FixMath::FixVector3& p);
  Host::TextMesh* TextName() const { return m_TextName; }

 private:
  Frog_Player* m_Frog_Player = nullptr;
  FixMath::FixVector3 m_V3_Position;
  Host::TextMesh* m_TextName = nullptr;
};

// Shows the frog's animation on its skeleton once per rendered frame: the last one
// the turns asked for. Turns only name the animation, so they allocate nothing and
// a catch-up of many turns shows only where it ended.
class Frog_AnimShow : public Host::Component {
 public:
  std::unique_ptr<Host::Component> Clone() const override { return nullptr; }
  void Ask(std::string_view name, bool loop, bool thenIdle) {
    m_Name = name;
    m_Loop = loop;
    m_ThenIdle = thenIdle;
    m_Pending = true;
  }
  bool Pending() const { return m_Pending; }
  std::string_view Asked() const { return m_Name; }
  // Applies what was asked; the host calls it after the frame's updates.
  void LateUpdate() override;

 private:
  std::string_view m_Name;
  bool m_Loop = false;
  bool m_ThenIdle = false;
  bool m_Pending = false;
};

// The frog's skeletal animations; only what is shown.
class Frog_Anim : public CNodeBehaviour {
 public:
  static constexpr std::string_view Str_DaiJi = "daiji";
  static constexpr std::string_view Str_JingZhi = "jingzhi";
  static constexpr std::string_view Str_XiaLuo = "xialuo";
  static constexpr std::string_view Str_TiaoYue = "tiaoyue";
  static constexpr std::string_view Str_ZhanShi = "zhanshi";
  static constexpr std::string_view Str_LuoShui = "luoshui";

  bool Init() override;
  void DaiJiAnim() { Set(Str_DaiJi, true); }
  void FocoAnim() { Set(Str_TiaoYue, false); }
  void JingZiAnim() { Set(Str_JingZhi, true); }
  void LuoShui() { Set(Str_LuoShui, false); }
  void XiaLuoAnim() { Set(Str_XiaLuo, false); }
  void XiaLuoAnim2() { Set(Str_XiaLuo, false, true); }
  Frog_Player* Player();
  Frog_AnimShow* AnimShow() { return Show(); }

 private:
  void Set(std::string_view name, bool loop, bool thenIdle = false);
  Host::SkeletonAnimation* SklAnim();
  Frog_AnimShow* Show();

  Host::SkeletonAnimation* m_SklAnim = nullptr;
  Frog_AnimShow* m_Show = nullptr;
  Frog_Player* m_Frog_Player = nullptr;
};

// An input node for a frog that would read its own commands; no frog makes one (the
// world hands commands to the frog itself).
class Frog_Input : public CNodeBehaviour {
 public:
  void HandleCommand(const Command& /*cmd*/) {}
};

// The frog's states.
using FrogState = Fsm::FsmState<Frog_Player>;
using FrogFsm = Fsm::IFsm<Frog_Player>;
class Frog_InActive : public FrogState {
 public:
  void OnEnter(FrogFsm* fsm) override;
};
class Frog_Idle : public FrogState {
 public:
  void OnEnter(FrogFsm* fsm) override;
};
class Frog_Foco : public FrogState {
 public:
  void OnEnter(FrogFsm* fsm) override;
  void OnUpdate(FrogFsm* fsm, float t, float real) override;
};
class Frog_Jump : public FrogState {
 public:
  void OnEnter(FrogFsm* fsm) override;
  void OnUpdate(FrogFsm* fsm, float t, float real) override;
};
class Frog_Fall : public FrogState {
 public:
  void OnUpdate(FrogFsm* fsm, float t, float real) override;
};
class FallInWater : public FrogState {
 public:
  void OnEnter(FrogFsm* fsm) override;
  void OnUpdate(FrogFsm* fsm, float t, float real) override;
};
class Frog_Birth : public FrogState {
 public:
  void OnEnter(FrogFsm* fsm) override;
};
// A bounce back to standing after 0.3 s; the machine is not given it, so play never
// enters it.
class Frog_ReBound : public FrogState {
 public:
  void OnEnter(FrogFsm* fsm) override;
  void OnUpdate(FrogFsm* fsm, float t, float real) override;
};

class Frog_Player : public LockStepPlayer {
 public:
  explicit Frog_Player(const Corvane::GamePlayerData& data);
  ~Frog_Player() override;

  bool Init() override;
  void Update(float t) override;
  bool Shut() override;
  void HandleCommand(const Command& cmd) override;
  // Play begins: the machine starts in the falling state.
  void Prepare();

  void ReachLand();
  void FallInWater();
  void Birth_TianShi();
  void Birth(const FixMath::FixVector3& offset);
  Host::Vector3 GetFallWaterV3();

  // The machine's current state is of kind S.
  template <class S>
  bool IsIn() const {
    return m_Fsm && m_Fsm->template IsInState<S>();
  }
  template <class S>
  void ChangeTo() {
    m_Fsm->template ChangeState<S>();
  }

  Corvane::RiverCrossing::Frog_Control& Frog_Control() const { return *m_Frog_Control; }
  Corvane::RiverCrossing::Frog_Actor& Frog_Actor() const { return *m_Frog_Actor; }
  Corvane::RiverCrossing::Frog_Anim& Frog_Anim() const { return *m_Frog_Anim; }
  // Never made: stays none.
  Corvane::RiverCrossing::Frog_Input* Frog_Input() const { return nullptr; }
  Fsm::Fsm<Frog_Player>& Fsm() const { return *m_Fsm; }
  EFrogBrain FrogBrain() const { return m_FrogBrain; }
  EPlayerState PlayerState() const { return m_EPlayerState; }
  void PlayerState(EPlayerState s) { m_EPlayerState = s; }
  int Life() const { return m_Life; }
  void SetLife(int life) { m_Life = life; }
  RootBehaviour<Frog_Player>& RootBv();
  Host::ParticleSystem* Pes_Cloud();
  Host::GameObject* TEft_Trail();
  Corvane::RiverCrossing::World_RiverCrossing* World_RiverCrossing();

 private:
  void ShowTrail(bool show);

  EFrogBrain m_FrogBrain = EFrogBrain::Brain_None;
  EPlayerState m_EPlayerState = EPlayerState::InActive;
  int m_Life = 0;
  std::unique_ptr<RootBehaviour<Frog_Player>> m_RootBv;
  std::unique_ptr<Corvane::RiverCrossing::Frog_Control> m_Frog_Control;
  std::unique_ptr<Corvane::RiverCrossing::Frog_Actor> m_Frog_Actor;
  std::unique_ptr<Fsm::Fsm<Frog_Player>> m_Fsm;
  Corvane::RiverCrossing::World_RiverCrossing* m_World_RiverCrossing = nullptr;
  std::unique_ptr<Corvane::RiverCrossing::Frog_Anim> m_Frog_Anim;
  std::unique_ptr<CNodeBehaviour> m_Brain;
  Host::ParticleSystem* m_Pes_Cloud = nullptr;
  Host::GameObject* m_TEft_Trail = nullptr;
  bool m_LookedParts = false;
};

}  // namespace Corvane::RiverCrossing
