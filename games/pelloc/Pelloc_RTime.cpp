#include "games/pelloc/Pelloc_RTime.h"

#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_PellocConstant.h"
#include "lockstep/WorldOf.h"
#include "lockstep/windows/IPellocUI_Window.h"
#include "services/GameConstant.h"

namespace Corvane::Pelloc {
namespace {

// Writes the decision for the start data's first two players and hands the world
// its game over; the command goes back to its pool after the handler.
void Decide(World_Pelloc& world, GameMain::Msg::EGame_Result r0, GameMain::Msg::EGame_Result r1) {
  for (int i = 0; i < 2; ++i) {
    GameOverPlayerData& entry = world.WorldGameOverNode().GetGameOverPlayerData(i);
    CatPlayer* cat = world.GetSGPlayer(i);
    entry.set_id(cat != nullptr ? cat->Id() : 0);
    entry.set_m_game_result(i == 0 ? r0 : r1);
  }
  auto cmd = MessagePool::Instance().Fetch<GameCommand>();
  cmd->Command_Type = EGameCommand_Type::EC_GameOver;
  world.HandleGameCommand(*cmd);
}

}  // namespace

World_Pelloc* Pelloc_RTime::World() {
  if (m_World_Pelloc == nullptr) m_World_Pelloc = WorldOf<World_Pelloc>(*this);
  return m_World_Pelloc;
}

bool Pelloc_RTime::Init() {
  m_CurTime = static_cast<float>(World_PellocConstant::Instance().GameTotalTime);
  if (World() != nullptr)
    if (IPellocUI_Window* ui = World()->PellocUI()) ui->SetTime(m_CurTime);
  m_CountDown_WR = std::make_unique<CountDown_WR>(World());
  m_CountDown_WR->SetTrgCount(GameConstant::Instance().ICountDown);
  return WoldRule::Init();
}

void Pelloc_RTime::Update(float seconds) {
  if (m_IsTrigger) return;
  m_CurTime -= seconds;
  World_Pelloc* world = World();
  if (m_CurTime <= 0.0f) {
    m_IsTrigger = true;
    // The scenery world keeps no players and no game-over node: its clock just stops.
    if (world != nullptr && world->StartGame_Data().m_ls_gameplayerdata_size() >= 2)
      Decide(*world, GameMain::Msg::ETie, GameMain::Msg::ETie);
  }
  if (m_CountDown_WR) m_CountDown_WR->UpdateCurTime(m_CurTime);
  if (world != nullptr)
    if (IPellocUI_Window* ui = world->PellocUI()) ui->SetTime(m_CurTime);
}

World_Pelloc* RLife::World() {
  if (m_World_Pelloc == nullptr) m_World_Pelloc = WorldOf<World_Pelloc>(*this);
  return m_World_Pelloc;
}

void RLife::Update(float /*seconds*/) {
  World_Pelloc* world = World();
  if (m_IsTrigger || world == nullptr || world->Wold_State() != EWold_State::E_InGaming) return;
  for (CatPlayer* cat : world->Ls_CatPlayer()) {
    if (cat->Life() <= 0) {
      GameOver();
      return;
    }
  }
}

void RLife::GameOver() {
  World_Pelloc* world = World();
  m_IsTrigger = true;
  if (world == nullptr) return;
  CatPlayer* a = world->GetSGPlayer(0);
  CatPlayer* b = world->GetSGPlayer(1);
  const int l0 = a != nullptr ? static_cast<int>(a->Life()) : 0;
  const int l1 = b != nullptr ? static_cast<int>(b->Life()) : 0;
  if (l0 == l1) Decide(*world, GameMain::Msg::ETie, GameMain::Msg::ETie);
  else if (l0 < l1) Decide(*world, GameMain::Msg::EFailure, GameMain::Msg::EVictory);
  else Decide(*world, GameMain::Msg::EVictory, GameMain::Msg::EFailure);
}

void Pelloc_RKill::GameOver() {
  m_IsTrigger = true;
  if (m_World_Pelloc == nullptr) return;
  for (int i = 0; i < 2; ++i) {
    CatPlayer* cat = m_World_Pelloc->GetSGPlayer(i);
    m_World_Pelloc->WorldGameOverNode().GetGameOverPlayerData(i).set_id(cat != nullptr ? cat->Id() : 0);
  }
  auto cmd = MessagePool::Instance().Fetch<GameCommand>();
  cmd->Command_Type = EGameCommand_Type::EC_GameOver;
  m_World_Pelloc->HandleGameCommand(*cmd);
}

}  // namespace Corvane::Pelloc
