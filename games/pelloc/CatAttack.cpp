/*
 * Charges a cat's attack energy, starts its attacks, and resolves whom they strike. Update adds
 * energy, CanAttack tests it together with the cat's state, and Attack spends it and starts a
 * frame array whose triggers return to the cat as game commands. Attack_Scope does the actual hit
 * search, pushes the victims away and notes each attacker in the kill table. That table later
 * decides who is rewarded when the mouse falls.
 */
#include "games/pelloc/CatAttack.h"

#include "games/pelloc/CatActor.h"
#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_PellocConstant.h"
#include "lockstep/GameCommand.h"
#include "lockstep/PresentSafely.h"
#include "platform/host/present/Animator.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/scene/HostExtension.h"

namespace Corvane::Pelloc {

using FixMath::Fix64;
using FixMath::FixVector3;

// ---- attack sequences ---------------------------------------------------------------

CatAckObj::CatAckObj(CatPlayer* cat, FixVector3 pos, int id) : m_Pos(pos), m_Id(id), m_Py(cat) {
  // The trigger keeps the raw cat pointer, so the cat must outlive its running sequences. Obj1 is
  // cast without a type check and has to be a GameCommand.
  m_Ack_Act_Cache = [cat](const TriggerFire& f) {
    if (f.Obj1 != nullptr) cat->HandleGameCommand(*static_cast<GameCommand*>(f.Obj1));
  };
}

// Without a time trigger in the world only the position is stored and no sequence runs.
void CatAckObj::StartAck(FixVector3 pos) {
  m_Pos = pos;
  if (Corvane::World_TimeTrigger* trigger = m_Py->World().World_TimeTrigger())
    trigger->TimeTriggerRoot().StartFrameArrayTrigger(m_Id, static_cast<int>(m_Py->Id()), m_Ack_Act_Cache);
}

// ---- energy and attack ----------------------------------------------------------------

CatAttack::CatAttack(CatPlayer* owner) : m_CatPlayer(owner) {}
CatAttack::~CatAttack() = default;

bool CatAttack::Init() {
  // Arc is the starting choice for every cat; SetRndMouseBrain switches the mouse to the circle,
  // so it has to run after this Init to have effect.
  m_EAttack = EAttackType::E_Attack_Arc;
  // Emptied first, so that a repeated Init leaves four sequences and not eight.
  m_CatAckObj.clear();
  // Both arc attacks play frame array 103: the fourth sequence is made with 103 too.
  for (int id : {PellocAssets::ArrayMouseAck, PellocAssets::ArrayMouseAck2, PellocAssets::ArrayCatAck,
                 PellocAssets::ArrayCatAck})
    m_CatAckObj.emplace_back(m_CatPlayer, FixVector3::Zero(), id);
  m_Ack_Energy.SetDefaultValue(0);
  if (Host::ParticleSystem* dust = m_CatPlayer->CatActor().Ptc_Clold())
    PresentSafely("Ack_Clold", [&] { HostExtension::SetActive(*dust, false); });
  CatPlayer* cat = m_CatPlayer;
  m_Handle_Act_Cache = [cat](const TriggerFire& f) {
    if (f.Obj1 != nullptr) cat->HandleGameCommand(*static_cast<GameCommand*>(f.Obj1));
  };
  return CNodeBehaviour::Init();
}

bool CatAttack::Shut() { return CNodeBehaviour::Shut(); }

void CatAttack::Update(float seconds) {
  CNodeBehaviour::Update(seconds);
  // The energy clock's interval is one update.
  M_UpdateFrame_Evt_Act();
}

void CatAttack::M_UpdateFrame_Evt_Act() {
  // Outside the normal phase the energy returns at half the rate. The division is between
  // integers, so an odd amount loses its remainder.
  const int gain = m_CatPlayer->Phase() == EPhase::EPhase_Normal ? World_PellocConstant::Energy_Reply_Frame
                                                                   : World_PellocConstant::Energy_Reply_Frame / 2;
  int e = m_Ack_Energy + gain;
  const int cap = World_PellocConstant::Instance().Max_Ack_Energy;
  if (e >= cap) e = cap;
  m_Ack_Energy.SetValue(e);
}

void CatAttack::Reset() { m_Ack_Energy.SetDefaultValue(0); }

bool CatAttack::CanAttack() const {
  const ECatState st = m_CatPlayer->CatState();
  return (st == ECatState::Idle || st == ECatState::Run) &&
         m_Ack_Energy.Value() >= static_cast<int>(World_PellocConstant::Instance().Ack_Energy2);
}

// A circle cast with no direction tests the circle around the cat where it stands. The cat's own
// collider counts as one hit, so only a second one means that somebody is in reach.
bool CatAttack::AttackTest() {
  Host::Transform* t = m_CatPlayer->CatActor().Tf();
  if (t == nullptr) return false;
  const Host::Vector3 p = m_CatPlayer->CatActor().TransformPosition();
  const int n = HostExtension::CircleCastAll_NonAlloc(t->GetGameObject().Graph().Collisions().Queries(), {p.x, p.y},
                                                      {0.0f, 0.0f}, m_Ack_Dist, m_Rh2ds_Hits,
                                                      m_CatPlayer->Mask_Player());
  return n > 1;
}

// Sound, dust, animation and camera shake only: nothing here feeds the match, and a client that
// does not present skips it all.
void CatAttack::PlayAttackLooks(bool outBreak, bool arc) {
  World_Pelloc& world = m_CatPlayer->World();
  if (!world.Presenting()) return;
  PresentSafely("Attack", [&] {
    if (arc) {
      if (Host::ParticleSystem* dust = m_CatPlayer->CatActor().Ptc_Clold()) {
        HostExtension::SetActive(*dust, true);
        dust->Play();
      }
      // The animator is looked up at the first arc attack that needs it, inactive children
      // included, and then kept.
      if (m_Ator_Ack1 == nullptr)
        if (Host::GameObject* go = m_CatPlayer->CatActor().Go_Actor())
          m_Ator_Ack1 = go->GetComponentInChildren<Host::Animator>(true);
      if (m_Ator_Ack1 != nullptr) m_Ator_Ack1->SetTrigger(outBreak ? "ack2" : "ack");
    }
    ISoundChannel* channel = world.Host().PlayOneShot(PellocAssets::SoundAttack);
    if (!outBreak && channel != nullptr) channel->SetPitch(1.5f);
    if (outBreak && world.Wold_PellocViewNode() != nullptr) world.Wold_PellocViewNode()->PlayCamShake();
  });
}

void CatAttack::Attack() {
  if (!CanAttack()) return;
  CatActor& actor = m_CatPlayer->CatActor();
  // The old velocity is cleared before a sprint may set a new one. A circle attack sets none, so
  // that cat strikes from a standstill.
  actor.Reset();
  m_CatPlayer->ChangeActSt();
  const bool outBreak = m_CatPlayer->Phase() == EPhase::EPhase_OutBreak;
  if (m_EAttack == EAttackType::E_Attack_Arc) {
    // With the top speed of 5, the arc attack lunges at 10 normally and at 15 in an outbreak.
    actor.SetSprintSpeed(outBreak ? 3 : 2);
    (outBreak ? CatAckObj4() : CatAckObj3()).StartAck(actor.V3_Position());
  } else {
    (outBreak ? CatAckObj2() : CatAckObj1()).StartAck(actor.V3_Position());
  }
  // An attack empties the whole store rather than subtracting its cost, so CanAttack stays false
  // until enough updates have refilled it.
  m_Ack_Energy.SetDefaultValue(0);
  PlayAttackLooks(outBreak, m_EAttack == EAttackType::E_Attack_Arc);
}

// Searches with the shape of the current attack: the full circle, or an arc around the downward
// direction turned by the cat's rotation, which matches Facing. Without a transform it returns
// early and the last hit count stays as it was.
void CatAttack::Attack_Scope() {
  CatActor& me = m_CatPlayer->CatActor();
  Host::Transform* t = me.Tf();
  if (t == nullptr) return;
  const Host::Vector3 p = me.TransformPosition();
  const auto& queries = t->GetGameObject().Graph().Collisions().Queries();
  int n = 0;
  if (m_EAttack == EAttackType::E_Attack_Circle) {
    n = HostExtension::CircleCastAll_NonAlloc(queries, {p.x, p.y}, {0.0f, 0.0f}, m_Ack_Dist, m_Rh2ds_Hits,
                                              m_CatPlayer->Mask_Player());
  } else {
    const Host::Quaternion r = me.TransformRotation();
    // The merged list holds at most its five places; hits beyond them are dropped.
    n = HostExtension::Raycast_Arc(queries, {p.x, p.y}, {0.0f, -1.0f}, m_Ack_Dist, m_Rh2ds_Hits_Cache, m_Rh2ds_Hits,
                                   m_CatPlayer->Mask_Player(), {r.x, r.y, r.z, r.w}, World_PellocConstant::Ack_Arc_Dg);
  }
  m_LastHitCount = 0;
  World_Pelloc& world = m_CatPlayer->World();
  for (int i = 0; i < n; ++i) {
    const Physics2D::Collider2D* collider = m_Rh2ds_Hits[static_cast<std::size_t>(i)].collider;
    CatPlayer* victim = collider != nullptr ? world.GetPyBySceneObject(collider->OwnerAs<Host::GameObject>()) : nullptr;
    // The search can return the attacker itself and cats that are already dead; neither may be
    // pushed or counted.
    if (victim == nullptr || victim == m_CatPlayer || victim->CatState() == ECatState::Dead) continue;
    ++m_LastHitCount;
    const FixVector3 d = victim->CatActor().V3_Position() - me.V3_Position();
    if (victim->CatActor().Tf() != nullptr) {
      const Host::Vector3 a = p, b = victim->CatActor().TransformPosition();
      const Host::Vector3 mid((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f, (a.z + b.z) / 2.0f);
      PresentSafely("PushEft", [&] { world.Host().PlayPtcEft(PellocAssets::PushEft, mid); });
    }
    // Normalising first makes the push equally strong at every distance, pointing from the
    // attacker to the victim.
    const FixVector3 push = d.Normalized() * Fix64::FromFloat(m_Ack_Power);
    victim->BeAttack(push.x.ToFloat(), push.y.ToFloat());
    if (world.KillObs() != nullptr) world.KillObs()->AddObs(m_CatPlayer, victim);
  }
}

void CatAttack::Death() {
  // The state changes first, so Attack_Scope already passes over this cat while the death sequence
  // is playing.
  m_CatPlayer->ChangeState(ECatState::Dead);
  m_CatPlayer->CatActor().SetAck2Active(false);
  if (Corvane::World_TimeTrigger* trigger = m_CatPlayer->World().World_TimeTrigger())
    trigger->TimeTriggerRoot().StartFrameArrayTrigger(PellocAssets::ArrayDeath, static_cast<int>(m_CatPlayer->Id()),
                                                      m_Handle_Act_Cache);
}

void CatAttack::Handle_Act(const TriggerFire& fire) { m_Handle_Act_Cache(fire); }

// ---- kill credit ----------------------------------------------------------------------

bool KillObs::Init() {
  m_Dict.fill({});
  m_Count = 0;
  return CNodeBehaviour::Init();
}

bool KillObs::Shut() {
  m_Dict.fill({});
  m_Count = 0;
  return CNodeBehaviour::Shut();
}

// Keeps one entry for each victim, and the latest attacker replaces the earlier one: if A and then
// B hit the same cat, B gets the credit. When the table is full a new victim is not recorded, but
// known ones are still updated.
void KillObs::AddObs(CatPlayer* attacker, CatPlayer* victim) {
  for (std::size_t i = 0; i < m_Count; ++i) {
    if (m_Dict[i].victim == victim) {
      m_Dict[i].attacker = attacker;
      return;
    }
  }
  if (m_Count < m_Dict.size()) m_Dict[m_Count++] = {victim, attacker};
}

CatPlayer* KillObs::AttackerOf(const CatPlayer* victim) const {
  for (std::size_t i = 0; i < m_Count; ++i)
    if (m_Dict[i].victim == victim) return m_Dict[i].attacker;
  return nullptr;
}

// Settles and removes the victim's entry. The attacker enters the outbreak phase only if the
// victim is the mouse and it is off the ground; in other cases the entry just goes. A cat without
// an entry changes nothing.
void KillObs::SetKillFinish(CatPlayer* cat) {
  for (std::size_t i = 0; i < m_Count; ++i) {
    if (m_Dict[i].victim != cat) continue;
    CatPlayer* attacker = m_Dict[i].attacker;
    if (cat->IsMouse() && !cat->IsOnGround()) attacker->Set_EPhase(EPhase::EPhase_OutBreak);
    // Keep the order of the rest: the entries after this one move up.
    for (std::size_t j = i + 1; j < m_Count; ++j) m_Dict[j - 1] = m_Dict[j];
    // Removing the second of three entries moves the third into its place, and this clears the old
    // third slot so that it holds no leftover pointers.
    m_Dict[--m_Count] = {};
    return;
  }
}

}  // namespace Corvane::Pelloc
