#pragma once
// A cat's energy and attack, the scripted attack and death sequences, and the
// world's record of who pushed whom last.
#include <array>
#include <cstdint>
#include <vector>

#include "framework/CNodeBehaviour.h"
#include "lockstep/TriggerAction.h"
#include "lockstep/TrigVarInt.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Host {
class Animator;
}

namespace Corvane {
class GameCommand;
}  // namespace Corvane

namespace Corvane::Pelloc {

class CatPlayer;
class CatActor;

enum class EAttackType : int { E_Attack_Circle = 0, E_Attack_Arc = 1 };

// One attack sequence: a frame array started on the world's scheduler whose game
// commands go to the cat. Made once and reused.
class CatAckObj {
 public:
  CatAckObj(CatPlayer* cat, FixMath::FixVector3 pos, int id);
  void StartAck(FixMath::FixVector3 pos);
  int Id() const { return m_Id; }
  const FixMath::FixVector3& Pos() const { return m_Pos; }

 private:
  FixMath::FixVector3 m_Pos;
  int m_Id;
  CatPlayer* m_Py;
  TriggerAction m_Ack_Act_Cache;
};

class CatAttack : public CNodeBehaviour {
 public:
  using HitArray = std::array<Physics2D::RaycastHit2D, 5>;

  explicit CatAttack(CatPlayer* owner);
  ~CatAttack() override;

  bool Init() override;
  bool Shut() override;
  // The children, then one energy gain.
  void Update(float seconds) override;

  void M_UpdateFrame_Evt_Act();
  void Reset();
  bool CanAttack() const;
  // Another cat within reach (the cat's own collider is one of the hits).
  bool AttackTest();
  void Attack();
  // Pushes every live cat within reach away from this one.
  void Attack_Scope();
  void Death();
  void Handle_Act(const TriggerFire& fire);

  EAttackType EAttack() const { return m_EAttack; }
  void SetEAttack(EAttackType kind) { m_EAttack = kind; }
  TrigVarInt& Ack_Energy() { return m_Ack_Energy; }
  float Ack_Power() const { return m_Ack_Power; }
  void SetAck_Power(float power) { m_Ack_Power = power; }
  float Ack_Dist() const { return m_Ack_Dist; }
  void SetAck_Dist(float dist) { m_Ack_Dist = dist; }
  CatAckObj& CatAckObj1() { return m_CatAckObj[0]; }
  CatAckObj& CatAckObj2() { return m_CatAckObj[1]; }
  CatAckObj& CatAckObj3() { return m_CatAckObj[2]; }
  CatAckObj& CatAckObj4() { return m_CatAckObj[3]; }
  // The number of distinct cats the last reach test found (for tests).
  int LastHitCount() const { return m_LastHitCount; }
  HitArray& Rh2ds_Hits() { return m_Rh2ds_Hits; }

 private:
  void PlayAttackLooks(bool outBreak, bool arc);

  EAttackType m_EAttack = EAttackType::E_Attack_Arc;
  CatPlayer* m_CatPlayer;
  std::vector<CatAckObj> m_CatAckObj;
  TrigVarInt m_Ack_Energy;
  float m_Ack_Power = 12.0f;
  float m_Ack_Dist = 1.5f;
  Host::Animator* m_Ator_Ack1 = nullptr;
  TriggerAction m_Handle_Act_Cache;
  HitArray m_Rh2ds_Hits{};
  HitArray m_Rh2ds_Hits_Cache{};
  int m_LastHitCount = 0;
};

// The last attacker of each pushed cat; the cat that pushes the mouse off the
// island gets the out-break phase.
class KillObs : public CNodeBehaviour {
 public:
  // A record of one push; the tracker keeps its own table.
  struct KillObsItem {
    CatPlayer* Ack = nullptr;
    CatPlayer* BeAck = nullptr;
  };

  bool Init() override;
  bool Shut() override;
  void AddObs(CatPlayer* attacker, CatPlayer* victim);
  void SetKillFinish(CatPlayer* cat);
  // The last attacker of the victim, or none.
  CatPlayer* AttackerOf(const CatPlayer* victim) const;
  std::size_t Count() const { return m_Count; }

 private:
  // Victim and attacker pairs in a fixed table (one per cat at most): no allocation
  // during play.
  struct Entry {
    CatPlayer* victim = nullptr;
    CatPlayer* attacker = nullptr;
  };
  std::array<Entry, 32> m_Dict{};
  std::size_t m_Count = 0;
};

}  // namespace Corvane::Pelloc
