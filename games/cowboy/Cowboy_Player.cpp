/*
 * Runs one duellist as a small state machine, with a rail movement, a life counter and an optional
 * computer opponent around it. Keys and the opponent both enter through HandleCommand; Update then
 * moves the cowboy or counts down its hit reaction, depending on the state. State changes go
 * through ChangeState, which leaves the old state before entering the new one. Damage enters
 * through AddLife, which may start the hit reaction, turn the cowboy violent or kill it. Positions
 * and timers are fixed point, and floats are derived from them only for the scene.
 */
#include "games/cowboy/Cowboy_Player.h"

#include <string>

#include "games/cowboy/Cowboy_AnimView.h"
#include "games/cowboy/CowboyGun.h"
#include "games/cowboy/World_Cowboy.h"
#include "games/cowboy/World_CowboyConstant.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "lockstep/PresentSafely.h"
#include "lockstep/windows/ICowboyUI_Window.h"
#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/present/Animator.h"
#include "platform/host/scene/GameObjectTemplate.h"
#include "services/resources/ResourcesManagerComponent.h"

namespace Corvane::Cowboy {
namespace {
using FixMath::Fix64;
using FixMath::FixVector3;

// One way only: the scene gets the floats, and nothing is read back from them into the fixed-point
// position.
Host::Vector3 ToFloat(const FixVector3& v) { return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()}; }

// Null when the node has no parent or its parent is not a cowboy; the callers test for that.
Cowboy_Player* OwnerOf(const CNodeBehaviour& node) { return dynamic_cast<Cowboy_Player*>(node.Parent()); }
}  // namespace

// --- the life -------------------------------------------------------------------

void CowboyLife::Set(int32_t value) {
  m_Value = value;
  // Energy_Check may switch m_EnergyListener off during this call, so the flag is tested once,
  // before it. The value is already stored by then, so the check and the bar see the same life.
  if (m_EnergyListener && m_Owner != nullptr) m_Owner->Energy_Check(value);
  if (m_Bar != nullptr) m_Bar->SetLerpXieTiao(value, World_CowboyConstant::Instance().T_UILifes);
}

// The owner is kept. Until a listener or a bar is attached again, later Set calls change the
// number without telling anyone.
void CowboyLife::Replace() {
  m_Value = 0;
  m_EnergyListener = false;
  m_Bar = nullptr;
}

// --- the actor ------------------------------------------------------------------

bool CowboyActor::Init() {
  Cowboy_Player* player = OwnerOf(*this);
  auto tmpl = ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::GameObjectTemplate>(
      World_CowboyConstant::Asset_Cowboy);
  if (!tmpl) throw CorvaneException("Asset id11002 is not the cowboy template");
  Host::GameObject& go = tmpl->Instantiate(nullptr);
  go.GetTransform().SetLocalScale(tmpl->Root().scale);
  // Must come before Bc2d and ViolentAction, which both find their components through Go_Actor.
  SetGo_Actor(&go);
  const auto& c = World_CowboyConstant::Instance();
  // The hit box differs by side, so the stand direction has to be known by now; the player's
  // constructor sets it.
  const bool right = player != nullptr && player->StandDir() == EStand_Dir::EStand_Right;
  if (Host::BoxCollider2D* box = Bc2d()) {
    box->SetOffset(right ? c.Cowboy_Right_Offset : c.Cowboy_Left_Offset);
    box->SetSize(right ? c.Cowboy_Right_Size : c.Cowboy_Left_Size);
  }
  if (player != nullptr) {
    Cowboy_Map* map = player->World().GetCowboy_Map();
    if (map != nullptr && map->Go_MainScene() != nullptr) go.GetTransform().SetParent(&map->Go_MainScene()->GetTransform());
    go.SetName(std::string(c.Str_CowboyName) + std::to_string(player->Id()));
  }
  ViolentAction(false);
  return CNodeBehaviour::Init();
}

// The fixed-point value is the one the match reads back through V3_Position; the transform only
// receives a rounded copy.
void CowboyActor::SetV3_Position(const FixVector3& p) {
  m_V3_Position = p;
  if (Host::Transform* t = transform()) t->SetPosition(ToFloat(p));
}

void CowboyActor::ViolentAction(bool violent) {
  if (Host::Animator* ator = Ator()) ator->SetBool("violent", violent);
}

// Looked up on each call, and null before Init has set the scene object.
Host::BoxCollider2D* CowboyActor::Bc2d() const {
  Host::GameObject* go = Go_Actor();
  return go != nullptr ? go->GetComponent<Host::BoxCollider2D>() : nullptr;
}

Host::Animator* CowboyActor::Ator() const {
  Host::GameObject* go = Go_Actor();
  return go != nullptr ? go->GetComponent<Host::Animator>() : nullptr;
}

// --- the rail movement ----------------------------------------------------------

CowboyMove::CowboyMove() : m_TMoveTotal(World_CowboyConstant::Instance().TMove_Total) {}

Cowboy_Player* CowboyMove::Player() const { return OwnerOf(*this); }

void CowboyMove::Move(Fix64 step) {
  m_TMoveCur += step;
  if (m_TMoveCur >= m_TMoveTotal) {
    m_TMoveCur = Fix64::Zero();
    m_Move_Dir = Flip(m_Move_Dir);
  }
  const Fix64 t = m_TMoveCur / m_TMoveTotal;
  const FixVector3 p = m_Move_Dir == EMove_Dir::EMove_Up ? FixVector3::Lerp(m_V3_Down, m_V3_Up, t)
                                                         : FixVector3::Lerp(m_V3_Up, m_V3_Down, t);
  if (Cowboy_Player* player = Player()) player->Actor()->SetV3_Position(p);
}

// Shoot is allowed although Update does not move the cowboy in that state; a reversal made then
// shows once it is back in Move.
bool CowboyMove::CanSwitchMoveDir() const {
  Cowboy_Player* player = Player();
  return player != nullptr &&
         (player->CowboyState() == ECowboyState::Move || player->CowboyState() == ECowboyState::Shoot);
}

void CowboyMove::SwitchMoveDir() {
  if (!CanSwitchMoveDir()) return;
  // Mirroring the time keeps the cowboy in place while it turns. With a total of 2, going up at
  // 0.5 is a quarter of the way from the bottom; after the switch it goes down at 1.5, three
  // quarters of the way from the top, which is the same point.
  m_TMoveCur = m_TMoveTotal - m_TMoveCur;
  m_Move_Dir = Flip(m_Move_Dir);
  Player()->World().PlaySound(6202);
}

// --- the computer opponent ------------------------------------------------------

bool CowboyAI::Init() {
  // The first action falls on the 120th update spent in Move, and later waits are drawn at random.
  m_Operate_Fm = 120;
  return CNodeBehaviour::Init();
}

void CowboyAI::Update(float /*seconds*/) {
  Cowboy_Player* player = OwnerOf(*this);
  // The countdown stands still in every state but Move, so being hit or shooting delays the next
  // action instead of using up its wait.
  if (player == nullptr || player->CowboyState() != ECowboyState::Move) return;
  m_Operate_Fm -= 1;
  if (m_Operate_Fm > 0) return;
  const auto& c = World_CowboyConstant::Instance();
  WorldRandom& random = player->World().WorldRandom();
  // The wait is drawn before the action, both from the world's shared random source. Adding,
  // dropping or swapping a draw changes every later result, so all clients must make the same
  // draws in the same order.
  m_Operate_Fm = random.Next(c.AI_Op_Min, c.AI_Op_Max);
  const int a = random.Next(0, c.AI_Op_Switch);
  // Straight to its own cowboy: every client runs the same opponent on the same turn.
  // The handle takes the command back to the pool after its handler.
  PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Down, static_cast<int>(player->Id()));
  // These are the values HandleCommand reads: 98 shoots and 97 reverses. With an AI_Op_Shoot of
  // 70, a draw of 69 shoots and 70 reverses.
  cmd->set_f_x(a < c.AI_Op_Shoot ? 98.0f : 97.0f);
  player->HandleCommand(*cmd);
}

// --- the cowboy -----------------------------------------------------------------

Cowboy_Player::Cowboy_Player(World_Cowboy& world, const Corvane::GamePlayerData& data) : m_World(world) {
  SetGamePlayerData(data);
  SetUIId(data.m_camp());
  SetId(data.id());
  // The brain only decides whether Init builds a CowboyAI node; local and remote people are
  // treated alike here.
  switch (data.m_type()) {
    case GamePlayerData::Main_Player:
    case GamePlayerData::Other_Player: m_CowboyBrain = ECoybooyBrain::Brain_Player; break;
    case GamePlayerData::AI_Player: m_CowboyBrain = ECoybooyBrain::Brain_AI; break;
    default: m_CowboyBrain = ECoybooyBrain::Brain_None; break;
  }
  // Camp 0 stands on the left and any other camp on the right.
  m_StandDir = data.m_camp() != 0 ? EStand_Dir::EStand_Right : EStand_Dir::EStand_Left;
  m_Life.SetOwner(this);
  m_Life.ListenEnergy(true);
}

bool Cowboy_Player::Init() {
  // The nodes are built once; a second Init runs them again without making duplicates.
  if (!m_Built) {
    m_Built = true;
    // CowboyMove can go ahead of the actor because it has no Init of its own and touches no scene
    // object. A new node that needs the scene object in its Init belongs after CowboyActor.
    m_CowboyMove = m_World.MakeNode<CowboyMove>(this);
    m_CowboyActor = m_World.MakeNode<CowboyActor>(this);
    m_CowboyGun = m_World.MakeNode<CowboyGun>(this, *this);
    m_UIView = m_World.MakeNode<CowboyUIView>(this, *this);
    m_Cowboy_AnimView = m_World.MakeNode<Cowboy_AnimView>(this, *this);
    if (m_CowboyBrain == ECoybooyBrain::Brain_AI) m_CowboyAI = m_World.MakeNode<CowboyAI>(this);
  }
  // The actor first: the gun, the name tag and the skeleton need its scene object.
  const bool done = CNodeBehaviour::Init();
  m_CowboyState = ECowboyState::InActive;
  // Enter is called directly because no state is being left; Leave would first set the skeleton's
  // time scale to 1.
  Enter(ECowboyState::InActive);
  return done;
}

bool Cowboy_Player::Shut() { return CNodeBehaviour::Shut(); }

// Can be called repeatedly. CowboyBrain() still answers Brain_AI afterwards, so test AI() to learn
// whether the opponent is there.
void Cowboy_Player::RemoveAI() {
  if (m_CowboyAI == nullptr) return;
  Remove(m_CowboyAI);
  m_CowboyAI = nullptr;
}

void Cowboy_Player::Update(float seconds) {
  const Fix64 step = Fix64::FromFloat(seconds);
  // Shoot, InActive and Dead advance neither the rail nor the gun's rotation, so the cowboy
  // resumes from the same rail time.
  switch (m_CowboyState) {
    case ECowboyState::Move:
      m_CowboyMove->Move(step);
      m_CowboyGun->Rot(step);
      break;
    case ECowboyState::BeAck: CheckBeAck(step); break;
    default: break;
  }
  CNodeBehaviour::Update(seconds);
}

void Cowboy_Player::HandleCommand(const Command& cmd) {
  if (cmd.command_type() != EC_KeyBoard_Down) return;
  const float fx = cmd.f_x();
  // Comparing floats with == is exact here, since small whole numbers have exact float values.
  // Other values fall through and do nothing.
  if (fx == 97.0f) {
    m_CowboyMove->SwitchMoveDir();
  } else if (fx == 98.0f) {
    m_CowboyGun->Shoot();
  } else if (fx == 99.0f) {
    // The debugging shortcut: the life rule decides now. Every client handles it
    // alike; only debug builds map a key that sends it.
    if (RLife* rule = m_World.GetRLife()) rule->GameOver();
  }
}

// Asking for the current state again still runs both halves; for BeAck that would restart the
// timer and the sound.
void Cowboy_Player::ChangeState(ECowboyState state) {
  Leave(m_CowboyState);
  Enter(state);
}

void Cowboy_Player::Enter(ECowboyState state) {
  // Set before the switch, so whatever the entry actions call already sees the new state.
  m_CowboyState = state;
  switch (state) {
    case ECowboyState::InActive:
      if (m_Cowboy_AnimView != nullptr) {
        m_Cowboy_AnimView->Idle_Act();
        m_Cowboy_AnimView->SetTimeScale(0);
      }
      break;
    case ECowboyState::Move:
      if (m_Cowboy_AnimView != nullptr) m_Cowboy_AnimView->Idle_Act();
      break;
    case ECowboyState::Shoot:
      if (m_Cowboy_AnimView != nullptr) m_Cowboy_AnimView->Shoot_Act();
      break;
    // Only the sound and the timer start here. The hit animation is played by BeAckAct after the
    // change, just as DeathAct plays the one for Dead.
    case ECowboyState::BeAck:
      m_World.PlaySound(6201);
      ResetBeAck();
      break;
    case ECowboyState::Dead: m_World.PlaySound(6205); break;
  }
}

void Cowboy_Player::Leave(ECowboyState state) {
  // Undoes the time scale of 0 that entering InActive set; without it the skeleton would stay
  // frozen during play.
  if (state == ECowboyState::InActive && m_Cowboy_AnimView != nullptr) m_Cowboy_AnimView->SetTimeScale(1);
}

void Cowboy_Player::Spawn(const FixVector3& up, const FixVector3& down) {
  m_Life.Set(World_CowboyConstant::Instance().ILife);
  // The midpoint goes with half the travel time set below: at t = 0.5 both directions give this
  // same point, so the first Move starts here without a jump. The direction and the state are left
  // alone.
  m_CowboyActor->SetV3_Position((up + down) / Fix64(2));
  m_CowboyMove->SetV3_Up(up);
  m_CowboyMove->SetV3_Down(down);
  m_CowboyMove->SetTMoveCur(m_CowboyMove->TMoveTotal() / Fix64(2));
  m_CowboyActor->Reset();
}

void Cowboy_Player::AddLife(int delta) {
  // The reaction comes before the life changes, because Set may turn the cowboy violent and a
  // violent one does not react. The hit that crosses the limit therefore still shows its reaction.
  if (delta < 0) BeAckAct();
  m_Life.Set(m_Life.Value() + delta);
  if (m_Life.Value() <= 0) {
    // Comes after Set, so the bar has been told the final value before it is dropped.
    m_Life.Replace();
    DeathAct();
  }
}

// A violent cowboy loses life without being interrupted. A hit during BeAck does not restart the
// timer, and one while InActive or Dead starts no reaction.
void Cowboy_Player::BeAckAct() {
  if (m_Cowboy_Energy == ECowboy_Energy::E_Violent) return;
  if (m_CowboyState != ECowboyState::Move && m_CowboyState != ECowboyState::Shoot) return;
  ChangeState(ECowboyState::BeAck);
  if (m_Cowboy_AnimView != nullptr) m_Cowboy_AnimView->BeAck_Act();
}

void Cowboy_Player::DeathAct() {
  ChangeState(ECowboyState::Dead);
  if (m_Cowboy_AnimView != nullptr) m_Cowboy_AnimView->SiWang_Act();
  m_CowboyActor->ViolentAction(false);
}

void Cowboy_Player::Energy_Check(int life) {
  // The limit itself counts: with a limit of 2, a life of 2 turns violent and 3 does not.
  if (life > World_CowboyConstant::Instance().IHeadKill_Life) return;
  m_Cowboy_Energy = ECowboy_Energy::E_Violent;
  m_CowboyActor->ViolentAction(true);
  // Makes the change happen once; otherwise each further loss would start the music again. Nothing
  // in this class sets the energy back to normal.
  m_Life.ListenEnergy(false);
  m_World.PlayBkSound(6209);
}

void Cowboy_Player::ResetBeAck() { m_FBeAck = World_CowboyConstant::Instance().T_BeAck; }

// A timer of 0.5 with steps of 0.2 ends on the third step, at about -0.1; the excess is not
// carried over.
void Cowboy_Player::CheckBeAck(Fix64 seconds) {
  m_FBeAck -= seconds;
  if (m_FBeAck <= Fix64::Zero()) BeAckFinishAct();
}

void Cowboy_Player::BeAckFinishAct() {
  // The test keeps a late call from bringing back a dead or inactive cowboy. The way out is always
  // Move, even if the hit interrupted a shot.
  if (m_CowboyState == ECowboyState::BeAck) ChangeState(ECowboyState::Move);
}

void Cowboy_Player::InActive_Act() {
  // Dead is final here, so the death animation is not replaced by the frozen idle one.
  if (m_CowboyState != ECowboyState::Dead) ChangeState(ECowboyState::InActive);
}

void Cowboy_Player::GameOverAct() { m_CowboyGun->HideAllBullet(); }

// A matching id is not enough; the world must also hold main player data.
bool Cowboy_Player::IsMainPlayer() const { return Id() == m_World.MainGamePlayerId() && m_World.MainGamePlayerData(); }

// Shows a hit only; life and state change through AddLife.
void Cowboy_Player::BeAck1(float x, float y) { m_World.PlayPtc(11024, Host::Vector3(x, y, 0)); }

void Cowboy_Player::BeAck2(float x, float y, float angleDegrees) {
  PresentSafely("BeAck2", [&] {
    m_World.Host().PlayAnimEft(11026, Host::Vector3(x, y, 0), World_CowboyConstant::Instance().Str_BaoZha,
                               Host::Quaternion::AngleAxis(angleDegrees, Host::Vector3(0, 0, 1)));
  });
  // Only the device whose own player was hit vibrates, although the effect above plays for either
  // cowboy.
  if (IsMainPlayer()) PresentSafely("Vibrate", [&] { m_World.Host().Vibrate(); });
}

}  // namespace Corvane::Cowboy
