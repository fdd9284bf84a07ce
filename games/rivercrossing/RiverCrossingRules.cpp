// The frog race's two rules.
#include "games/rivercrossing/Frog_Player.h"
#include "games/rivercrossing/Land_Map.h"
#include "games/rivercrossing/RLife.h"
#include "games/rivercrossing/RTime.h"
#include "games/rivercrossing/RiverCrossingConstant.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/WorldOf.h"
#include "services/GameConstant.h"

namespace Corvane::RiverCrossing {

using GameMain::Msg::EFailure;
using GameMain::Msg::ETie;
using GameMain::Msg::EVictory;

namespace {
// Writes the first two start-data players into the game-over entries.
void WritePlayers(World_RiverCrossing& w) {
  // The index is the position in the start data, the same one the results are written by, so id
  // and result land in the same entry. A player that is not found is written as id 0.
  for (int i = 0; i < 2; ++i) {
    Frog_Player* p = w.GetSGPlayer(i);
    w.WorldGameOverNode().GetGameOverPlayerData(i).set_id(p != nullptr ? p->Id() : 0);
  }
}
}  // namespace

World_RiverCrossing* RLife::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

void RLife::Update(float /*t*/) {
  Corvane::RiverCrossing::World_RiverCrossing* w = World_RiverCrossing();
  // The state check keeps the rule quiet outside the race phase; m_IsTrigger keeps it from ending
  // the match twice.
  if (m_IsTrigger || w == nullptr || w->Wold_State() != EWold_State::E_InGaming) return;
  for (Frog_Player* p : w->Ls_Player()) {
    // One frog at 0 is enough to stop looking, because GameOver reads both frogs again. If both
    // reach 0 in the same turn, the result is therefore a tie and does not depend on the list's
    // order.
    if (p->Life() <= 0) {
      GameOver();
      return;
    }
  }
}

void RLife::GameOver() {
  m_IsTrigger = true;
  Corvane::RiverCrossing::World_RiverCrossing& w = *World_RiverCrossing();
  WritePlayers(w);
  Frog_Player* p0 = w.GetSGPlayer(0);
  Frog_Player* p1 = w.GetSGPlayer(1);
  const int l0 = p0 != nullptr ? p0->Life() : 0;
  const int l1 = p1 != nullptr ? p1->Life() : 0;
  auto& e0 = w.WorldGameOverNode().GetGameOverPlayerData(0);
  auto& e1 = w.WorldGameOverNode().GetGameOverPlayerData(1);
  if (l0 == l1) {
    e0.set_m_game_result(ETie);
    e1.set_m_game_result(ETie);
  } else {
    // With lives 0 and 2, 0 < 2 makes entry 0 a failure, and 0 > 2 is false, so entry 1 is a
    // victory. Equal lives were dealt with above.
    e0.set_m_game_result(l0 < l1 ? EFailure : EVictory);
    e1.set_m_game_result(l0 > l1 ? EFailure : EVictory);
  }
  // Comes last, so the entries already hold ids and results when the command is handled.
  w.RaiseGameOver();
}

World_RiverCrossing* RTime::World_RiverCrossing() {
  if (m_World_RiverCrossing == nullptr) m_World_RiverCrossing = WorldOf<Corvane::RiverCrossing::World_RiverCrossing>(*this);
  return m_World_RiverCrossing;
}

bool RTime::Init() {
  m_CurTime = static_cast<float>(RiverCrossingConstant::Instance().GameTotalTime);
  // Update dereferences this optional without a check, so Init has to run before the first turn.
  m_CountDown_WR.emplace(World_RiverCrossing());
  m_CountDown_WR->SetTrgCount(GameConstant::Instance().ICountDown);
  m_PhaseStarted = false;
  return WoldRule::Init();
}

void RTime::Check_IPhase(float remaining) {
  // Exactly 30 starts the change. Written as a negated <=, the test also turns away a NaN.
  if (m_PhaseStarted || !(remaining <= static_cast<float>(RiverCrossingConstant::Instance().TGamePhase2))) return;
  // Set before the sky is looked up: the phase counts as started even when there is no sky to play
  // it.
  m_PhaseStarted = true;
  if (World_RiverCrossing() != nullptr && World_RiverCrossing()->Land_Map() != nullptr)
    if (TianKongEft* sky = World_RiverCrossing()->Land_Map()->TianKongEft()) sky->PlayJianBian();
}

void RTime::Update(float t) {
  // After the end the clock stands still, so CurTime keeps its final value for the state digest.
  if (m_IsTrigger) return;
  // In single precision, as on every client: 0.033333335 from 180 reaches 0 or less
  // in turn 5400.
  m_CurTime = m_CurTime - t;
  Check_IPhase(m_CurTime);
  // Running out of time ties the match whatever lives are left; lives are compared in RLife alone.
  if (m_CurTime <= 0.0f) {
    m_IsTrigger = true;
    Corvane::RiverCrossing::World_RiverCrossing& w = *World_RiverCrossing();
    WritePlayers(w);
    w.WorldGameOverNode().GetGameOverPlayerData(0).set_m_game_result(ETie);
    w.WorldGameOverNode().GetGameOverPlayerData(1).set_m_game_result(ETie);
    w.RaiseGameOver();
  }
  // Also runs in the turn that ends the match, so the countdown is told the final value, which is
  // 0 or less.
  m_CountDown_WR->UpdateCurTime(m_CurTime);
}

}  // namespace Corvane::RiverCrossing
