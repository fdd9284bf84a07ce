#pragma once
// One cat of the brawl, human-driven, computer-driven or the mouse. It has no
// steering: standing, it keeps turning on the spot; holding A runs straight along
// its facing, letting go brakes it to a stop; B attacks with full energy. Cats that
// touch push each other away; a cat off the island dies. Motion is fixed point.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/RootBehaviour.h"
#include "lockstep/LockStepPlayer.h"
#include "platform/fixmath/FixQuaternion.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "services/values/VarInt.h"

namespace Host {
class GameObject;
}

namespace Corvane::Pelloc {

class World_Pelloc;
class CatAttack;
class Cat_AnimView;
class CatActor;
class CatUIView;
class CatAIBase;
class CatPlayer;

enum class ECatState : int { InActive = 0, LoseControl = 1, Idle = 2, Run = 3, Ack = 4, Dead = 5 };
enum class ECatBrain : int { Brain_None = 0, Brain_Player = 1, Brain_AICat = 2, Brain_AIMouse = 3 };
enum class EPhase : uint8_t { EPhase_Normal = 0, EPhase_OutBreak = 1 };

// The cat's held buttons, set by key commands.
class World_Pelloc_Input : public CNodeBehaviour {
 public:
  explicit World_Pelloc_Input(CatPlayer* owner) : m_CatPlayer(owner) {}
  bool Init() override;
  virtual void HandleCommand(const Command& cmd);
  bool Press_A() const { return m_Press_A; }
  bool Press_B() const { return m_Press_B; }

 private:
  CatPlayer* m_CatPlayer;
  bool m_Press_A = false;
  bool m_Press_B = false;
};

class CatPlayer : public LockStepPlayer {
 public:
  using HitArray = std::array<Physics2D::RaycastHit2D, 5>;

  CatPlayer(World_Pelloc* world, const Corvane::GamePlayerData& data, ECatBrain brain);
  ~CatPlayer() override;

  bool Init() override;
  bool Shut() override;
  // The state's step, then the cat's own nodes (its brain last).
  void Update(float seconds) override;
  void HandleCommand(const Command& cmd) override;
  void HandleGameCommand(const GameCommand& cmd) override;

  // Places the cat, resets speed, energy and phase, and stands it idle.
  void ResPawn(float x, float y, float z);
  // The velocity becomes (x, y, 0); the cat loses control.
  void BeAttack(float x, float y);
  // An impulse; the cat loses control.
  void BeCollision(FixMath::FixVector3 impulse);
  // Pushes this cat away from every live cat it overlaps.
  bool CheckCollision();
  // While any of the cat's body overlaps the island.
  bool IsOnGround();
  void Set_EPhase(EPhase phase);

  void ChangeActSt() { ChangeState(ECatState::Ack); }
  void ChangeAckToIdleSt() {
    if (m_CatState == ECatState::Ack) ChangeState(ECatState::Idle);
  }
  // Leaves the current state and enters the new one at once.
  void ChangeState(ECatState state);

  // The id in a cat object's name ("CatPlayer" and the id); 0 for another name.
  static uint32_t GetPlayerId(std::string_view name);

  ECatState CatState() const { return m_CatState; }
  ECatBrain CatBrain() const { return m_CatBrain; }
  Corvane::Pelloc::CatAttack& CatAttack() const { return *m_CatAttack; }
  VarInt& Life() { return m_Life; }
  Cat_AnimView& CatAnim() const { return *m_CatAnim; }
  Corvane::Pelloc::CatActor& CatActor() const { return *m_CatActor; }
  World_Pelloc_Input& WorldInput() const { return *m_WorldInput; }
  World_Pelloc& World() const { return *m_World_Pelloc; }
  CatAIBase* CatAI() const { return m_CatAI.get(); }
  RootBehaviour<CatPlayer>& RootBv() { return m_RootBv; }
  EPhase Phase() const { return m_EPhase; }
  Corvane::Pelloc::CatUIView& CatUIView() const { return *m_CatUIView; }
  int Mask_Ground() const { return m_Mask_Ground; }
  int Mask_Player() const { return m_Mask_Player; }
  HitArray& Rh2ds_Hits() { return m_Rh2ds_Hits; }
  bool IsMouse() const { return m_CatBrain == ECatBrain::Brain_AIMouse; }

 private:
  void Enter(ECatState state);
  void Leave(ECatState state);
  void StepState(float seconds);
  // Pushes away from the live cats among the first hits.
  bool PushAway(int hits);
  // The ground test, then (on the ground) the collision push; false off the ground.
  bool GroundThenCollision();

  ECatState m_CatState = ECatState::InActive;
  ECatBrain m_CatBrain;
  std::unique_ptr<Corvane::Pelloc::CatAttack> m_CatAttack;
  VarInt m_Life;
  std::unique_ptr<Cat_AnimView> m_CatAnim;
  std::unique_ptr<Corvane::Pelloc::CatActor> m_CatActor;
  std::unique_ptr<World_Pelloc_Input> m_WorldInput;
  World_Pelloc* m_World_Pelloc;
  std::unique_ptr<CatAIBase> m_CatAI;
  RootBehaviour<CatPlayer> m_RootBv;
  EPhase m_EPhase = EPhase::EPhase_Normal;
  std::unique_ptr<Corvane::Pelloc::CatUIView> m_CatUIView;
  int m_Mask_Ground = 0;
  int m_Mask_Player = 0;
  HitArray m_Rh2ds_Hits{};
  std::array<Physics2D::RaycastHit2D, 12> m_BothHits{};
};

}  // namespace Corvane::Pelloc
