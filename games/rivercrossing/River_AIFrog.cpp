/*
 * Plays a frog through the same StartFoco and FinishFoco calls on its control, keyed on the frog's
 * state each turn.
 */
#include "games/rivercrossing/River_AIFrog.h"

#include "games/rivercrossing/Frog_Player.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/World_RiverCrossing.h"

namespace Corvane::RiverCrossing {

using FixMath::Fix64;

Frog_Player* River_AIFrog::Player() {
  if (m_Frog_Player == nullptr) {
    const CNodeBehaviour* top = this;
    while (top->Parent() != nullptr) top = top->Parent();
    // If the topmost node is not a frog's root, the cast gives null and the search is made again
    // on the next call.
    if (const auto* root = dynamic_cast<const RootBehaviour<Frog_Player>*>(top)) m_Frog_Player = root->Owner();
  }
  return m_Frog_Player;
}

void River_AIFrog::Update(float t) {
  Frog_Player* p = Player();
  if (p == nullptr || p->World_RiverCrossing() == nullptr) return;
  switch (p->PlayerState()) {
    case EPlayerState::Idle:
      p->Frog_Control().StartFoco();
      m_TFoco = p->World_RiverCrossing()->WorldRandom().Next(Fix64(), RiverCrossingConstant::Instance().TAIFocoTotal, 1000);
      break;
    case EPlayerState::Foco:
      // Counts in fixed point: a drawn hold of exactly 1 s is released on the 30th turn of
      // 0.033333335 s.
      m_TFoco = m_TFoco - TurnFix(t);
      if (m_TFoco <= Fix64()) p->Frog_Control().FinishFoco();
      break;
    default:
      break;
  }
}

}  // namespace Corvane::RiverCrossing
