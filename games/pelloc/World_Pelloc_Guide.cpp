/*
 * Builds two variants of the brawl world from start data. The tutorial checks who takes part,
 * seeds the random source, adds the nodes in turn order, creates the two players and the mouse,
 * and then initialises the whole tree; after that Prepare and Guild_Mouse bring the participants
 * in as separate steps. The scenery world goes through the same seeding and tree setup without
 * creating a cat. A load that cannot go on ends in Refuse.
 */
#include "games/pelloc/World_Pelloc_Guide.h"

#include <exception>

#include "games/pelloc/CatAIBase.h"
#include "games/pelloc/CatAttack.h"
#include "games/pelloc/Pelloc_RTime.h"
#include "lockstep/windows/IPellocUI_Window.h"
#include "lockstep/windows/IPelloc_Guild_Window.h"

namespace Corvane::Pelloc {

bool World_Pelloc_Guide::AfterLoad(const Corvane::StartGame_Data& data) {
  m_LoadError.clear();
  int mains = 0, others = 0;
  // Entries of another type are passed over, and an AI player counts as an opponent. One main
  // player with two AI players gives 1 and 2, which is refused before a node is added or a window
  // opened.
  for (const auto& p : data.m_ls_gameplayerdata()) {
    if (p.m_type() == GamePlayerData::Main_Player) ++mains;
    if (p.m_type() == GamePlayerData::Other_Player || p.m_type() == GamePlayerData::AI_Player) ++others;
  }
  // The course needs the player and one opponent; the result ranks exactly them.
  if (mains != 1 || others != 1)
    return Refuse("a tutorial needs one main player and one other player; the start data has " +
                  std::to_string(mains) + " and " + std::to_string(others));
  WorldRandom().SetSeed(data.m_seed());
  m_AI_UId = 100;
  const Nodes n = MakeNodes(true, true);
  // The rules before the clock and the scheduler: a last life lost in the scheduler
  // is seen in the next turn.
  for (CNodeBehaviour* node : {static_cast<CNodeBehaviour*>(n.rtime), n.rlife, static_cast<CNodeBehaviour*>(n.time),
                               static_cast<CNodeBehaviour*>(n.map), static_cast<CNodeBehaviour*>(n.trigger),
                               static_cast<CNodeBehaviour*>(n.kills), static_cast<CNodeBehaviour*>(n.view),
                               static_cast<CNodeBehaviour*>(n.effects), static_cast<CNodeBehaviour*>(n.gameOver)})
    Root_Bv().Add(node);
  m_pellocui = Windows().OpenInstanceUIWindow<IPellocUI_Window>(WorldWindowLayer::Normal);
  if (m_pellocui != nullptr) m_pellocui->SetWorld_Pelloc(this);
  m_Ls_CatPlayer.clear();
  m_Main_Py = m_Other_Py = nullptr;
  // Roles go by type, not by position, so the start data may list the opponent first. An AI player
  // gets Brain_None too, the same as a human opponent.
  for (const auto& p : data.m_ls_gameplayerdata()) {
    if (p.m_type() == GamePlayerData::Main_Player) m_Main_Py = CreateCatPlayer(p, ECatBrain::Brain_Player);
    else if (p.m_type() == GamePlayerData::Other_Player || p.m_type() == GamePlayerData::AI_Player)
      m_Other_Py = CreateCatPlayer(p, ECatBrain::Brain_None);
  }
  m_AI_Py = CreateCatPlayer(MouseData(), ECatBrain::Brain_AIMouse);
  // Init runs once the nodes and cats are in place, so a standard exception thrown while they load
  // becomes a refusal instead of leaving AfterLoad. The guide window opens only after this has
  // succeeded.
  try {
    Root_Bv().Init();
  } catch (const std::exception& e) {
    return Refuse(std::string("the island or a cat did not load: ") + e.what());
  }
  if (auto* guide = Windows().OpenInstanceUIWindow<IPelloc_Guild_Window>(WorldWindowLayer::PopUp)) {
    guide->SetWorld_Pelloc(this);
    guide->StartGuild();
  }
  return true;
}

void World_Pelloc_Guide::Prepare() {
  if (m_Other_Py != nullptr) m_Other_Py->Life().SetValue(1);
  if (m_Main_Py != nullptr) ResPawn(*m_Main_Py, 1);
  if (Wold_PellocViewNode() != nullptr) Wold_PellocViewNode()->ReadyStart();
}

void World_Pelloc_Guide::Guild_Mouse() {
  if (m_Other_Py != nullptr) ResPawn(*m_Other_Py, 1);
  if (m_AI_Py != nullptr) {
    ResPawn(*m_AI_Py, 1);
    if (auto* brain = dynamic_cast<CatAIMouse*>(m_AI_Py->CatAI())) brain->SetMouseBrain(EMouseBrain::EMouse_Coward);
  }
}

// The guide window was given a pointer to this world, so it goes before the base class shuts the
// world down.
bool World_Pelloc_Guide::Shut() {
  Windows().DestroyUI<IPelloc_Guild_Window>();
  return World_Pelloc::Shut();
}

// Only the seed is read from the start data; the player entries are ignored, and the base Prepare
// runs here as the last step of loading.
bool World_Pelloc_Anim::Load(const Corvane::StartGame_Data& data) {
  m_LoadError.clear();
  WorldRandom().SetSeed(data.m_seed());
  m_AI_UId = 100;
  const Nodes n = MakeNodes(false, false);
  for (CNodeBehaviour* node : {static_cast<CNodeBehaviour*>(n.rtime), static_cast<CNodeBehaviour*>(n.time),
                               static_cast<CNodeBehaviour*>(n.map), static_cast<CNodeBehaviour*>(n.trigger),
                               static_cast<CNodeBehaviour*>(n.kills), static_cast<CNodeBehaviour*>(n.view),
                               static_cast<CNodeBehaviour*>(n.effects)})
    Root_Bv().Add(node);
  m_Ls_CatPlayer.clear();
  try {
    Root_Bv().Init();
  } catch (const std::exception& e) {
    return Refuse(std::string("the island did not load: ") + e.what());
  }
  World_Pelloc::Prepare();
  return true;
}

}  // namespace Corvane::Pelloc
