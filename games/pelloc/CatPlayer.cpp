/*
 * Drives one cat through a small state machine that reads held buttons, tests the ground and
 * pushes overlapping cats apart. Key commands set flags in World_Pelloc_Input; Update steps the
 * state with those flags and then updates the cat's nodes. Game commands come in through
 * HandleGameCommand and act on the same states. ChangeState runs Leave and Enter at once, so a
 * push can change the state in the middle of a step. Init must come before Update, since it builds
 * the nodes that the states use.
 */
#include "games/pelloc/CatPlayer.h"

#include <charconv>
#include <cstdint>

#include "games/pelloc/CatAIBase.h"
#include "games/pelloc/CatActor.h"
#include "games/pelloc/CatAttack.h"
#include "games/pelloc/Cat_AnimView.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_PellocConstant.h"
#include "lockstep/ECommand.h"
#include "lockstep/PresentSafely.h"
#include "platform/host/scene/GameObject.h"
#include "platform/host/scene/SceneGraph.h"
#include "platform/physics2d/PhysicsLayers.h"
#include "services/scene/HostExtension.h"

namespace Corvane::Pelloc {

using FixMath::Fix64;
using FixMath::FixVector3;

namespace {
// HandleCommand compares these with f_x by ==, which works because small whole numbers are exact
// in a float.
constexpr float kKeyA = 97.0f;
constexpr float kKeyB = 98.0f;
constexpr float kAuraOn = 99.0f;
constexpr float kAuraOff = 100.0f;
}  // namespace

// ---- input ---------------------------------------------------------------------

bool World_Pelloc_Input::Init() {
  m_Press_A = false;
  m_Press_B = false;
  return CNodeBehaviour::Init();
}

// The flags keep their value between commands, so a button counts as held from its key-down to its
// key-up. The aura codes act on key-down alone and change the actor at once, without a flag.
void World_Pelloc_Input::HandleCommand(const Command& cmd) {
  const float fx = cmd.f_x();
  if (cmd.command_type() == EC_KeyBoard_Down) {
    if (fx == kKeyA) m_Press_A = true;
    else if (fx == kKeyB) m_Press_B = true;
    else if (fx == kAuraOn) m_CatPlayer->CatActor().SetAck2Active(true);
    else if (fx == kAuraOff) m_CatPlayer->CatActor().SetAck2Active(false);
  } else if (cmd.command_type() == EC_KeyBoard_Up) {
    if (fx == kKeyA) m_Press_A = false;
    else if (fx == kKeyB) m_Press_B = false;
  }
}

// ---- cat -----------------------------------------------------------------------

CatPlayer::CatPlayer(World_Pelloc* world, const Corvane::GamePlayerData& data, ECatBrain brain)
    : m_CatBrain(brain), m_Life(World_PellocConstant::ILife), m_World_Pelloc(world), m_RootBv(this) {
  SetGamePlayerData(data);
  // CatUIView::Init looks up the cat's panel by this id, so the camp decides which panel shows the
  // cat.
  SetUIId(data.m_camp());
  SetId(data.id());
}

// The root holds raw pointers to nodes owned by the unique_ptr members. m_CatUIView is declared
// after m_RootBv and so is destroyed before it; clearing here drops the pointers while the nodes
// still exist.
CatPlayer::~CatPlayer() { m_RootBv.Clear(); }

bool CatPlayer::Init() {
  // On a second Init the assignments below destroy the old nodes, so the root must let go of them
  // first.
  m_RootBv.RemoveAll();
  m_CatActor = std::make_unique<Corvane::Pelloc::CatActor>(this);
  m_WorldInput = std::make_unique<World_Pelloc_Input>(this);
  m_CatAttack = std::make_unique<Corvane::Pelloc::CatAttack>(this);
  m_CatAnim = std::make_unique<Cat_AnimView>(this);
  m_CatUIView = std::make_unique<Corvane::Pelloc::CatUIView>(this);
  m_RootBv.Add(m_CatActor.get());
  m_RootBv.Add(m_CatAttack.get());
  m_RootBv.Add(m_WorldInput.get());
  m_RootBv.Add(m_CatAnim.get());
  m_RootBv.Add(m_CatUIView.get());
  // Brain_None and Brain_Player leave m_CatAI null; code that uses CatAI() has to allow for that.
  m_CatAI.reset();
  if (m_CatBrain == ECatBrain::Brain_AICat) m_CatAI = std::make_unique<CatAICat>(this);
  if (m_CatBrain == ECatBrain::Brain_AIMouse) m_CatAI = std::make_unique<CatAIMouse>(this);
  if (m_CatAI) m_RootBv.Add(m_CatAI.get());
  m_Mask_Ground = Physics2D::PhysicsLayers::GetMask({"Ground"});
  m_Mask_Player = Physics2D::PhysicsLayers::GetMask({"Player"});
  m_RootBv.Init();
  // Set directly, not through ChangeState: on a second Init, Leave would act on the old state, for
  // example settling a kill for a cat that was in LoseControl.
  m_CatState = ECatState::InActive;
  Enter(ECatState::InActive);
  return LockStepPlayer::Init();
}

bool CatPlayer::Shut() {
  m_RootBv.Shut();
  return LockStepPlayer::Shut();
}

void CatPlayer::Update(float seconds) {
  // The state steps before the nodes, so energy that CatAttack gains in this update counts from
  // the next step on.
  StepState(seconds);
  m_RootBv.Update(seconds);
}

void CatPlayer::HandleCommand(const Command& cmd) {
  if (m_WorldInput) m_WorldInput->HandleCommand(cmd);
}

void CatPlayer::HandleGameCommand(const GameCommand& cmd) {
  switch (cmd.Command_Type) {
    case EGameCommand_Type::EC_PtcEft:
      // The effect's asset id is the first integer; a command without one shows nothing.
      if (!cmd.ILs_Data.empty() && m_CatActor->transform() != nullptr) {
        const int asset = cmd.ILs_Data[0];
        const Host::Vector3 at = m_CatActor->transform()->Position();
        PresentSafely("PtcEft", [&] { m_World_Pelloc->Host().PlayPtcEft(asset, at); });
      }
      break;
    case EGameCommand_Type::EC_CatDeath_Finish:
      m_World_Pelloc->ResPawn(*this, 0);
      break;
    case EGameCommand_Type::EC_CatAck_Scope:
      m_CatAttack->Attack_Scope();
      break;
    case EGameCommand_Type::EC_CatAck_Finish:
      // Has an effect only while the cat is still in Ack. A cat knocked into LoseControl during
      // its attack stays there when the sequence ends.
      ChangeAckToIdleSt();
      break;
    default:
      break;
  }
}

// Set_EPhase(Normal) also puts back the normal reach and power and turns the aura off. The cast
// gives null for a cat without a mouse brain, which skips the brain draw. Going to Idle through
// ChangeState matters for an InActive cat, because Leave is what switches its object on.
void CatPlayer::ResPawn(float x, float y, float z) {
  m_CatActor->SetV3_Position(x, y, z);
  m_CatActor->Reset();
  m_CatAttack->Reset();
  Set_EPhase(EPhase::EPhase_Normal);
  if (auto* mouse = dynamic_cast<CatAIMouse*>(m_CatAI.get())) mouse->SetRndMouseBrain();
  m_CatUIView->UpdateNamePt();
  ChangeState(ECatState::Idle);
  const Host::Vector3 at(x, y, z);
  PresentSafely("ResPawn", [&] {
    m_World_Pelloc->Host().PlayPtcEft(PellocAssets::RespawnEft, at);
    m_World_Pelloc->Host().PlayOneShot(PellocAssets::SoundRespawn);
  });
}

void CatPlayer::BeAttack(float x, float y) {
  m_CatActor->SetV3_Speed(FixVector3::FromFloat(x, y, 0.0f));
  // Entering LoseControl again would first leave it, which settles the kill through SetKillFinish
  // and restarts the animation, so a further hit changes the speed alone.
  if (m_CatState != ECatState::LoseControl) ChangeState(ECatState::LoseControl);
}

void CatPlayer::BeCollision(FixVector3 impulse) {
  m_CatActor->AddSpeed(Host::Vector3(impulse.x.ToFloat(), impulse.y.ToFloat(), impulse.z.ToFloat()));
  if (m_CatState != ECatState::LoseControl) ChangeState(ECatState::LoseControl);
}

// The whole rest of the name must be a number that fits 32 bits: "CatPlayer12" gives 12, while
// "CatPlayer", "CatPlayer12x" and a number too large give 0. A caller therefore can't tell id 0
// from a failure.
uint32_t CatPlayer::GetPlayerId(std::string_view name) {
  const std::string_view prefix = World_PellocConstant::Str_CatPlayerName;
  if (name.substr(0, prefix.size()) != prefix) return 0;
  uint32_t id = 0;
  const std::string_view digits = name.substr(prefix.size());
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}

bool CatPlayer::IsOnGround() {
  Host::Transform* t = m_CatActor->Tf();
  if (t == nullptr) return false;
  const Host::Vector3 p = m_CatActor->TransformPosition();
  // A cast with no direction is an overlap test at the cat's place. One ground hit is enough, so
  // the cat is off the island only once its whole circle has left it. The hits overwrite
  // m_Rh2ds_Hits, which CheckCollision uses too.
  const int n = HostExtension::CircleCastAll_NonAlloc(t->GetGameObject().Graph().Collisions().Queries(), {p.x, p.y},
                                                      {0.0f, 0.0f}, m_CatActor->Radius(), m_Rh2ds_Hits, m_Mask_Ground);
  return n > 0;
}

bool CatPlayer::CheckCollision() {
  Host::Transform* t = m_CatActor->Tf();
  if (t == nullptr) return false;
  const Host::Vector3 p = m_CatActor->TransformPosition();
  const int n = HostExtension::CircleCastAll_NonAlloc(t->GetGameObject().Graph().Collisions().Queries(), {p.x, p.y},
                                                      {0.0f, 0.0f}, m_CatActor->Radius(), m_Rh2ds_Hits, m_Mask_Player);
  return PushAway(n);
}

// Reads the first hits of m_Rh2ds_Hits, which the caller must have filled. Only this cat is moved;
// the other one gets its push when it runs its own test. Each neighbour adds one impulse of length
// IColisionForce, pointing from the neighbour to this cat: with one exactly left and one exactly
// right the two cancel, yet the cat still loses control.
bool CatPlayer::PushAway(int hits) {
  bool pushed = false;
  for (int i = 0; i < hits; ++i) {
    const Physics2D::Collider2D* collider = m_Rh2ds_Hits[static_cast<std::size_t>(i)].collider;
    CatPlayer* other =
        collider != nullptr ? m_World_Pelloc->GetPyBySceneObject(collider->OwnerAs<Host::GameObject>()) : nullptr;
    if (other == nullptr || other == this || other->CatState() == ECatState::Dead) continue;
    const FixVector3 j = (m_CatActor->V3_Position() - other->CatActor().V3_Position()).Normalized() *
                         Fix64(World_PellocConstant::Instance().IColisionForce);
    BeCollision(j);
    pushed = true;
  }
  return pushed;
}

bool CatPlayer::GroundThenCollision() {
  Host::Transform* t = m_CatActor->Tf();
  if (t == nullptr) return false;
  const Host::Vector3 p = m_CatActor->TransformPosition();
  // One overlap query over both layers: overlaps sort by collider id, so each
  // layer's hits come in the order a query of that layer alone gives them.
  const int n = HostExtension::CircleCastAll_NonAlloc(t->GetGameObject().Graph().Collisions().Queries(), {p.x, p.y},
                                                      {0.0f, 0.0f}, m_CatActor->Radius(), m_BothHits,
                                                      m_Mask_Ground | m_Mask_Player);
  // A count equal to the buffer size may be an exact fit or a cut list, and the two look the same,
  // so both take the slower path.
  if (n == static_cast<int>(m_BothHits.size())) {
    // A full buffer may have cut hits: the two queries apart.
    if (!IsOnGround()) return false;
    // The result is dropped because the return value speaks of the ground, not of a push.
    CheckCollision();
    return true;
  }
  bool ground = false;
  int players = 0;
  for (int i = 0; i < n; ++i) {
    const Physics2D::RaycastHit2D& hit = m_BothHits[static_cast<std::size_t>(i)];
    // The masks hold one bit per layer, so a layer number must become a bit first: layer 3 becomes
    // 8.
    const int bit = 1 << hit.collider->Layer();
    if ((bit & m_Mask_Ground) != 0) ground = true;
    else if ((bit & m_Mask_Player) != 0 && players < static_cast<int>(m_Rh2ds_Hits.size()))
      m_Rh2ds_Hits[static_cast<std::size_t>(players++)] = hit;
  }
  // Returning before PushAway keeps a cat off the island from being pushed, and its state is left
  // for the caller to change.
  if (!ground) return false;
  PushAway(players);
  return true;
}

void CatPlayer::Set_EPhase(EPhase phase) {
  // Only a repeated out-break is skipped. A repeated Normal is applied again, so a respawn turns
  // off an aura that a key command switched on without a change of phase.
  if (phase == EPhase::EPhase_OutBreak && m_EPhase == EPhase::EPhase_OutBreak) return;
  m_EPhase = phase;
  if (phase == EPhase::EPhase_OutBreak) {
    m_CatAttack->SetAck_Dist(World_PellocConstant::Ack_Dist2);
    m_CatAttack->SetAck_Power(World_PellocConstant::Ack_Power2);
    m_CatActor->SetAck2Active(true);
  } else {
    m_CatAttack->SetAck_Dist(World_PellocConstant::Ack_Dist1);
    m_CatAttack->SetAck_Power(World_PellocConstant::Ack_Power1);
    m_CatActor->SetAck2Active(false);
  }
}

// Changing to the current state is not filtered out: it runs Leave and Enter again. During Leave
// m_CatState still holds the old state, during Enter the new one.
void CatPlayer::ChangeState(ECatState state) {
  Leave(m_CatState);
  m_CatState = state;
  Enter(state);
}

void CatPlayer::Enter(ECatState state) {
  switch (state) {
    case ECatState::InActive:
      if (Host::GameObject* go = m_CatActor->Go_Actor()) go->SetActive(false);
      break;
    case ECatState::LoseControl:
      m_CatAnim->Play_BeAck();
      break;
    case ECatState::Idle:
      m_CatAnim->Play_Idle();
      break;
    case ECatState::Ack:
      m_CatAnim->Play_Ack();
      break;
    case ECatState::Dead:
      m_CatAnim->Play_Death();
      PresentSafely("Death", [&] {
        m_World_Pelloc->Host().PlayOneShot(PellocAssets::SoundDeath);
        if (Id() == m_World_Pelloc->MainGamePlayerId()) m_World_Pelloc->Host().Vibrate();
      });
      break;
    // Run starts no animation, so the one set last, such as the idle loop, goes on.
    case ECatState::Run:
      break;
  }
}

void CatPlayer::Leave(ECatState state) {
  switch (state) {
    case ECatState::InActive:
      if (Host::GameObject* go = m_CatActor->Go_Actor()) go->SetActive(true);
      break;
    case ECatState::LoseControl:
      // Runs on every way out of LoseControl, whether the cat recovers or not, and before the new
      // state is set.
      if (m_World_Pelloc->KillObs() != nullptr) m_World_Pelloc->KillObs()->SetKillFinish(this);
      break;
    default:
      break;
  }
}

void CatPlayer::StepState(float s) {
  switch (m_CatState) {
    case ECatState::InActive:
    case ECatState::Dead:
      break;
    // There is no ground test here, so a cat may slide past the edge and is judged by the first
    // Idle step after it stops. The push comes before IsStop, so a cat touched in this step is
    // checked with its new speed.
    case ECatState::LoseControl:
      m_CatActor->StopByTime(s);
      CheckCollision();
      if (m_CatActor->IsStop()) ChangeState(ECatState::Idle);
      break;
    case ECatState::Idle:
      // Not on the ground: death. The steps go on after a change of state, as the
      // state machine has it: a push, then A held, takes the cat into Run at once.
      if (!GroundThenCollision()) {
        m_CatAttack->Death();
        break;
      }
      m_CatActor->RotateByTime(s);
      if (m_WorldInput->Press_A()) ChangeState(ECatState::Run);
      if (m_WorldInput->Press_B()) m_CatAttack->Attack();
      break;
    case ECatState::Run:
      if (!GroundThenCollision()) {
        // Running off the edge is not death at once: the cat slides to a stop in LoseControl, and
        // Idle then finds no ground.
        ChangeState(ECatState::LoseControl);
        break;
      }
      if (m_WorldInput->Press_A()) {
        m_CatActor->MoveByTime(s);
      } else {
        m_CatActor->StopByTime(s);
        if (m_CatActor->IsStop()) ChangeState(ECatState::Idle);
      }
      if (m_WorldInput->Press_B()) m_CatAttack->Attack();
      break;
    case ECatState::Ack:
      if (!IsOnGround()) {
        ChangeState(ECatState::LoseControl);
        break;
      }
      // An arc attack tests its reach on each step of this state. A circle attack gets no test
      // here and relies on EC_CatAck_Scope.
      if (m_CatAttack->EAttack() == EAttackType::E_Attack_Arc) m_CatAttack->Attack_Scope();
      if (!m_CatActor->IsStop()) m_CatActor->StopByTime(s);
      break;
  }
}

}  // namespace Corvane::Pelloc
