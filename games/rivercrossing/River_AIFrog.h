#pragma once
// The computer frog's brain: whenever its frog stands idle it starts a charge and
// draws from the world's random source how long to hold it, then releases.
#include "framework/CNodeBehaviour.h"
#include "platform/fixmath/Fix64.h"

namespace Corvane::RiverCrossing {

class Frog_Player;

class River_AIFrog : public CNodeBehaviour {
 public:
  void Update(float t) override;
  Frog_Player* Player();
  FixMath::Fix64 TFoco() const { return m_TFoco; }

 private:
  Frog_Player* m_Frog_Player = nullptr;
  FixMath::Fix64 m_TFoco;
};

}  // namespace Corvane::RiverCrossing
