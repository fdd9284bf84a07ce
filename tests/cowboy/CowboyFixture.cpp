#include "tests/cowboy/CowboyFixture.h"

#include <algorithm>

#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "platform/host/scene/SceneGraph.h"
#include "tools/match/MatchContent.h"

using namespace Corvane::Cowboy;

namespace Corvane::Testing {

int RecordingHost::Count(const std::string& entry) const {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

void EnsureContent() {
  static Match::MatchContent* content = [] {
    RegisterCowboyWorlds();
    return new Match::MatchContent();
  }();
  (void)content;
}

FixMath::FixVector3 Fx(float x, float y) { return FixMath::FixVector3::FromFloat(x, y, 0); }

void DuelTest::TearDown() {
  if (world) world->Shut();
  world.reset();
}

bool DuelTest::Load(const StartGame_Data& data, bool guide) {
  if (world) world->Shut();
  world = guide ? std::make_unique<World_Cowboy_Guide>() : std::make_unique<World_Cowboy>();
  world->SetHost(&host);
  world->SetWindows(&windows);
  world->Init();
  const bool loaded = world->Load(data);
  if (loaded) StepCollisions();
  return loaded;
}

void DuelTest::GameCommand_(EGameCommand_Type type) {
  GameCommand cmd;
  cmd.Command_Type = type;
  world->HandleGameCommand(cmd);
}

void DuelTest::Play() { GameCommand_(EGameCommand_Type::EC_GameStart_Finish); }

void DuelTest::StepCollisions() { Host::SceneGraph::Current().Collisions().Step(kStep); }

void DuelTest::Turn(int n) {
  for (int i = 0; i < n; ++i) {
    world->Update(kStep, kStep);
    StepCollisions();
  }
}

void DuelTest::Key(uint32_t sender, float button) {
  PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Down, static_cast<int>(sender));
  cmd->set_f_x(button);
  world->HandleCommand(*cmd);
}

Bullet& DuelTest::Launch(Cowboy_Player& owner, FixMath::FixVector3 p, FixMath::FixVector3 v) {
  Bullet_Cache* cache = owner.Gun()->BulletCache();
  Bullet* b = cache->Spawn();
  b->Reset();
  b->SetBulletCache(cache);
  b->SetV3_Position(p);
  b->SetSpeed(v);
  b->SetActive(true);
  return *b;
}

}  // namespace Corvane::Testing
