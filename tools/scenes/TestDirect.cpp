/*
 * Runs a seeded local world through one AlonePlayer, which exists only between a successful load
 * and Disable. Without it, Update still steps the modules but no world.
 */
#include "tools/scenes/TestDirect.h"

#include "framework/DebugHandler.h"
#include "framework/ModuleRegistry.h"
#include "lockstep/IWorldHost.h"
#include "lockstep/TriggerManager.h"

namespace Corvane::Scenes {

bool TestDirect::Start() { return StartWorld(GameType, Seed); }

bool TestDirect::StartWorld(int gameType, int32_t seed) {
  m_aplayer = std::make_unique<AlonePlayer>();
  m_aplayer->SetWorldHost(&IWorldHost::Silent());
  m_aplayer->Init();
  StartGame_Data start;
  start.set_m_seed(seed);
  start.set_m_game_type(gameType);
  if (!m_aplayer->Load(start)) {
    // The reason is copied before the player that holds it is destroyed.
    m_Error = m_aplayer->Failure();
    m_aplayer->Shut();
    m_aplayer.reset();
    return false;
  }
  m_aplayer->Play();
  return true;
}

void TestDirect::Update(float seconds) {
  if (m_aplayer) m_aplayer->Update(seconds, seconds);
  UpdateModules(seconds);
}

void TestDirect::UpdateModules(float seconds) {
  // Looked up on each update, so a missing trigger manager just means nothing is stepped.
  if (auto* triggers = ModuleRegistry::Current().GetModule<TriggerManager>()) triggers->Update(seconds, seconds);
}

// A second call finds no player and returns, so the destructor may follow an explicit call.
void TestDirect::Disable() {
  if (!m_aplayer) return;
  m_aplayer->Shut();
  m_aplayer.reset();
}

void TestDirect::Chufa1(void*, void*) { DebugHandler::Log("触发1"); }
void TestDirect::Chufa2(void*, void*) { DebugHandler::Log("触发2"); }

}  // namespace Corvane::Scenes
