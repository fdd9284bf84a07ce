#pragma once
// A cat brawl loaded from the sample content, played turn by turn: the tests reach
// into the world, place cats and drive them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "games/pelloc/CatAIBase.h"
#include "games/pelloc/CatActor.h"
#include "games/pelloc/CatAttack.h"
#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/Cat_AnimView.h"
#include "games/pelloc/PellocComponents.h"
#include "games/pelloc/Pelloc_RTime.h"
#include "games/pelloc/World_Pelloc.h"
#include "games/pelloc/World_Pelloc_Guide.h"
#include "lockstep/AlonePlayer.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "lockstep/EWold_State.h"
#include "platform/host/physics/CircleCollider2D.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "platform/host/scene/SceneGraph.h"
#include "tests/lockstep/support/WindowDoubles.h"
#include "tests/support/ProcessReset.h"
#include "tools/match/MatchContent.h"

namespace Corvane::Testing {

using namespace Corvane::Pelloc;

constexpr uint32_t kMain = 1001;
constexpr uint32_t kOther = 1002;
constexpr uint32_t kMouse = 500;

struct PlayerSpec {
  uint32_t id;
  GamePlayerData::PlayerType type;
  int camp;
};

inline StartGame_Data PellocStart(int seed, std::vector<PlayerSpec> players, int gameType = EWold_Pelloc) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(gameType);
  for (const auto& s : players) {
    GamePlayerData* p = data.add_m_ls_gameplayerdata();
    p->set_id(s.id);
    p->set_m_type(s.type);
    p->set_m_camp(s.camp);
    p->set_skin(1);
    p->set_name("cat" + std::to_string(s.id));
  }
  return data;
}

// The main player against another human-driven cat, and the mouse.
inline StartGame_Data TwoCats(int seed = 7) {
  return PellocStart(seed, {{kMain, GamePlayerData::Main_Player, 0}, {kOther, GamePlayerData::Other_Player, 1}});
}

class PellocFixture : public ::testing::Test {
 protected:
  PellocFixture() { PellocComponents::Register(Host::ComponentRegistry::Instance()); }

  // Loads the start data; false when the world refuses it.
  bool Load(const StartGame_Data& data) {
    player = std::make_unique<AlonePlayer>();
    player->SetWorldHost(&IWorldHost::Silent());
    player->SetWorldWindows(&windows);
    player->Init();
    return player->Load(data);
  }
  void LoadOrFail(const StartGame_Data& data = TwoCats()) { ASSERT_TRUE(Load(data)) << player->Failure(); }

  World_Pelloc& W() const { return *dynamic_cast<World_Pelloc*>(player->World()); }
  CatPlayer& Cat(uint32_t id) const { return *W().GetPyById(id); }

  // Play without the opening sequence.
  void StartPlay() {
    GameCommand start;
    start.Command_Type = EGameCommand_Type::EC_GameStart_Finish;
    W().HandleGameCommand(start);
  }
  // One turn of the world and the collision step, as the match player makes it.
  void Turn(int n = 1) {
    for (int i = 0; i < n; ++i) {
      W().Update(kStep, kStep);
      Sync();
    }
  }
  // The colliders to where their objects stand.
  static void Sync() { Host::SceneGraph::Current().Collisions().Step(kStep); }

  // Places a cat standing idle, facing -y turned by the degrees.
  void Place(CatPlayer& cat, float x, float y, float degrees = 0.0f) {
    if (cat.CatState() == ECatState::InActive) cat.ChangeState(ECatState::Idle);
    cat.CatActor().SetV3_Position(x, y, 0.0f);
    cat.CatActor().SetRotation(FixMath::FixQuaternion::RotationZ(FixMath::Fix64::FromFloat(degrees)));
    cat.CatActor().Reset();
    Sync();
  }
  // Takes a cat out of the way (hidden, its collider out of the queries).
  void Hide(CatPlayer& cat) {
    cat.ChangeState(ECatState::InActive);
    cat.CatActor().SetV3_Position(50.0f + cat.Id() % 7, 50.0f, 0.0f);
    Sync();
  }

  static void Key(CatPlayer& cat, int type, float key) {
    PooledCommand cmd = CommandCommon::CreateCommand(type, static_cast<int>(cat.Id()));
    CommandCommon::SetValues(*cmd, key, 0.0f, 0.0f);
    cat.HandleCommand(*cmd);
  }

  static constexpr float kStep = 1.0f / 30.0f;
  ProcessReset reset;
  Match::MatchContent content;
  RecordingWindows windows;
  std::unique_ptr<AlonePlayer> player;

  ~PellocFixture() override {
    if (player) player->Shut();
  }
};

// A seed whose first draw of Next(0, 100) is the value.
inline int SeedDrawing(int value) {
  for (int seed = 1;; ++seed) {
    WorldRandom r;
    r.SetSeed(seed);
    if (r.Next(0, 100) == value) return seed;
  }
}

}  // namespace Corvane::Testing
