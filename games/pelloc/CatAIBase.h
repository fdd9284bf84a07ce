#pragma once
// The computer brains: they hold and release button A through key commands to their
// own cat, wait until the turning cat faces their target, run, and let go before
// the island's edge. They decide once per turn, last in the cat's tree.
#include <array>

#include "framework/CNodeBehaviour.h"
#include "platform/fixmath/FixVector3.h"
#include "platform/physics2d/RaycastHit2D.h"

namespace Corvane::Pelloc {

class CatPlayer;

enum class EMouseBrain : int { EMouse_Coward = 0, EMouse_Destruction = 1, EMouse_Radical = 2, EMouse_Max = 3 };
// The upper bounds of the mouse's personality draw.
namespace EMouseBrainProbability {
constexpr int PMouse_Coward = 70;
constexpr int PMouse_Destruction = 90;
constexpr int PMouse_Radical = 100;
}  // namespace EMouseBrainProbability

class CatAIBase : public CNodeBehaviour {
 public:
  explicit CatAIBase(CatPlayer* owner) : m_CatPlayer(owner) {}
  void Update(float /*seconds*/) override {}

  // Holds (100) or releases (101) A on the cat.
  void MoveCommand(int type);
  // The target lies within about 8.1 degrees of the facing.
  bool IsToward(const FixMath::FixVector3& target) const;
  // The ground ends two units ahead.
  bool CheckDrop();

 protected:
  CatPlayer* m_CatPlayer;
  std::array<Physics2D::RaycastHit2D, 5> m_Rh2ds_Hits{};
  int FoE = 2;
  float FoE_Len = 0.1f;
};

class CatAICat : public CatAIBase {
 public:
  using CatAIBase::CatAIBase;
  bool Init() override;
  void Update(float seconds) override;
  // The mouse for draws up to 70, else the first human-driven cat; none without one.
  CatPlayer* GetTarget();
  CatPlayer* Target() const { return m_PyTarget; }

 private:
  CatPlayer* m_PyTarget = nullptr;
};

class CatAIMouse : public CatAIBase {
 public:
  using CatAIBase::CatAIBase;
  bool Init() override;
  void Update(float seconds) override;
  void SetMouseBrain(EMouseBrain brain) { m_MouseBrain = brain; }
  // The personality draw of every respawn: 71 coward, 20 destructive, 9 radical in 100.
  void SetRndMouseBrain();
  EMouseBrain MouseBrain() const { return m_MouseBrain; }
  bool HasTarget() const { return m_HasTarget; }
  const FixMath::FixVector3& V3Target() const { return m_V3Target; }

 private:
  void RunStep(bool mayAttack);

  bool m_HasTarget = false;
  FixMath::FixVector3 m_V3Target;
  EMouseBrain m_MouseBrain = EMouseBrain::EMouse_Coward;
};

}  // namespace Corvane::Pelloc
