/*
 * Steers the computer's cat and mouse by sending their own cat the hold and release commands of a
 * key, never by moving the body directly. While idle, a brain picks a target and holds the key
 * once the turning body faces it; while running, it releases at an edge or after an attack and
 * forgets the target. Picks that involve chance draw from the world's shared random source, so the
 * number and order of draws are part of the match's outcome.
 */
#include "games/pelloc/CatAIBase.h"

#include "games/pelloc/CatActor.h"
#include "games/pelloc/CatAttack.h"
#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_PellocConstant.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/scene/HostExtension.h"

namespace Corvane::Pelloc {

using FixMath::Fix64;
using FixMath::FixVector3;

namespace {
constexpr int kHold = EC_KeyBoard_Down;
constexpr int kRelease = EC_KeyBoard_Up;
}  // namespace

// The cat handles the command inside this call, so its state may already be different when the
// caller goes on.
void CatAIBase::MoveCommand(int type) {
  // The command goes back to its pool when the handle drops, after the cat read it.
  PooledCommand cmd = CommandCommon::CreateCommand(type, static_cast<int>(m_CatPlayer->Id()));
  CommandCommon::SetValues(*cmd, 97.0f, 0.0f, 0.0f);
  m_CatPlayer->HandleCommand(*cmd);
}

// Both vectors have length 1, so the dot product is the cosine of the angle between them and
// distance plays no part. Facing (0, -1), a target 1 across and 8 down gives about 0.992 and
// passes; 1 across and 7 down gives about 0.98995 and fails.
bool CatAIBase::IsToward(const FixVector3& target) const {
  const CatActor& a = m_CatPlayer->CatActor();
  const FixVector3 to = (target - a.V3_Position()).Normalized();
  return FixVector3::Dot(to, a.Facing()) >= Fix64::FromDouble(0.99);
}

// Casts a short ray straight down the world's y axis from a point ahead of the cat, whichever way
// the cat faces. At (0, 0) facing right, the ray runs from (2, 0) to (2, -0.1). Without a
// transform the answer is false, so the cat keeps running.
bool CatAIBase::CheckDrop() {
  const CatActor& a = m_CatPlayer->CatActor();
  Host::Transform* t = a.Tf();
  if (t == nullptr) return false;
  const FixVector3 probe = a.V3_Position() + a.Facing() * Fix64(FoE);
  const int n = HostExtension::RaycastAll_NonAlloc(t->GetGameObject().Graph().Collisions().Queries(),
                                                   {probe.x.ToFloat(), probe.y.ToFloat()}, {0.0f, -1.0f}, FoE_Len,
                                                   m_Rh2ds_Hits, m_CatPlayer->Mask_Ground());
  return n == 0;
}

// ---- computer cat ----------------------------------------------------------------------

bool CatAICat::Init() {
  m_PyTarget = nullptr;
  return CatAIBase::Init();
}

// Each call uses up one random draw, even when no cat with the wanted brain exists. An idle cat
// without a target therefore draws again on its next update.
CatPlayer* CatAICat::GetTarget() {
  const int d = m_CatPlayer->World().WorldRandom().Next(0, 100);
  const ECatBrain wanted = static_cast<float>(d) <= World_PellocConstant::Instance().Probability_SearchMouse
                               ? ECatBrain::Brain_AIMouse
                               : ECatBrain::Brain_Player;
  for (CatPlayer* cat : m_CatPlayer->World().Ls_CatPlayer())
    if (cat->CatBrain() == wanted) return cat;
  return nullptr;
}

void CatAICat::Update(float /*seconds*/) {
  switch (m_CatPlayer->CatState()) {
    case ECatState::Idle:
      // A target that is neither idle nor running is kept, and the cat goes on turning until it
      // can be chased again. A freshly picked target is first aimed at on the next update.
      if (m_PyTarget != nullptr) {
        const ECatState st = m_PyTarget->CatState();
        if ((st == ECatState::Idle || st == ECatState::Run) && IsToward(m_PyTarget->CatActor().V3_Position()))
          MoveCommand(kHold);
      } else {
        m_PyTarget = GetTarget();
      }
      break;
    case ECatState::Run:
      if (CheckDrop()) {
        MoveCommand(kRelease);
        m_PyTarget = nullptr;
      }
      // The cheap test first: the reach query changes nothing the match reads.
      if (m_CatPlayer->CatAttack().CanAttack() && m_CatPlayer->CatAttack().AttackTest()) {
        // Attack comes before the release because it needs the cat to be still idle or running,
        // and the release may change that state.
        m_CatPlayer->CatAttack().Attack();
        MoveCommand(kRelease);
        m_PyTarget = nullptr;
      }
      break;
    default:
      break;
  }
}

// ---- mouse ------------------------------------------------------------------------------

bool CatAIMouse::Init() {
  m_HasTarget = false;
  m_V3Target = FixVector3::Zero();
  return CatAIBase::Init();
}

void CatAIMouse::SetRndMouseBrain() {
  const int d = m_CatPlayer->World().WorldRandom().Next(0, 100);
  // The bounds are cumulative and inclusive: a draw of 70 is a coward, 71 to 90 destructive, and
  // 91 upwards radical.
  if (d <= EMouseBrainProbability::PMouse_Coward) m_MouseBrain = EMouseBrain::EMouse_Coward;
  else if (d <= EMouseBrainProbability::PMouse_Destruction) m_MouseBrain = EMouseBrain::EMouse_Destruction;
  else m_MouseBrain = EMouseBrain::EMouse_Radical;
  m_CatPlayer->Set_EPhase(m_MouseBrain == EMouseBrain::EMouse_Destruction ? EPhase::EPhase_OutBreak
                                                                          : EPhase::EPhase_Normal);
  m_CatPlayer->CatAttack().SetEAttack(EAttackType::E_Attack_Circle);
}

void CatAIMouse::RunStep(bool mayAttack) {
  if (CheckDrop()) {
    MoveCommand(kRelease);
    m_HasTarget = false;
  }
  if (mayAttack && m_CatPlayer->CatAttack().CanAttack() && m_CatPlayer->CatAttack().AttackTest()) {
    m_CatPlayer->CatAttack().Attack();
    MoveCommand(kRelease);
    m_HasTarget = false;
  }
}

void CatAIMouse::Update(float /*seconds*/) {
  const ECatState st = m_CatPlayer->CatState();
  if (st == ECatState::Idle) {
    // The target is a stored point, not a cat: if whoever stood there moves on, the mouse still
    // runs towards the old place.
    if (m_HasTarget) {
      if (IsToward(m_V3Target)) MoveCommand(kHold);
      return;
    }
    if (m_MouseBrain == EMouseBrain::EMouse_Radical) {
      // Takes the first cat in list order that the mouse happens to face, not the nearest. With
      // none in line it keeps turning and looks again on the next update.
      for (CatPlayer* cat : m_CatPlayer->World().Ls_CatPlayer()) {
        if (IsToward(cat->CatActor().V3_Position())) {
          m_V3Target = cat->CatActor().V3_Position();
          m_HasTarget = true;
          break;
        }
      }
      return;
    }
    if (World_Pelloc_Map* map = m_CatPlayer->World().World_Pelloc_MapNode()) {
      m_V3Target = map->GetMapRndVect3();
      m_HasTarget = true;
    }
  } else if (st == ECatState::Run) {
    RunStep(m_MouseBrain != EMouseBrain::EMouse_Coward);
  }
}

}  // namespace Corvane::Pelloc
