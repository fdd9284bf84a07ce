#pragma once
// A paddle-ball world on the sample content, driven turn by turn, with a host and
// windows that record what the world presents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "games/pingpong/PingPong_Ball.h"
#include "games/pingpong/PingPong_Map.h"
#include "games/pingpong/PingPong_Player.h"
#include "games/pingpong/PingPong_Rules.h"
#include "games/pingpong/World_PingPong.h"
#include "lockstep/AlonePlayer.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "platform/host/physics/BoxCollider2D.h"
#include "platform/host/present/ParticleSystem.h"
#include "platform/host/present/SpriteRenderer.h"
#include "platform/host/present/TextMesh.h"
#include "platform/host/scene/SceneGraph.h"
#include "services/resources/ResourcesManagerComponent.h"
#include "tests/lockstep/support/WindowDoubles.h"
#include "tests/support/ProcessReset.h"
#include "tools/match/MatchContent.h"
#include "tools/run/PingPongRun.h"

namespace Corvane::Testing {

using namespace Corvane::PingPong;

using FixMath::Fix64;
using FixMath::FixVector2;
using FixMath::FixVector3;

constexpr float kTurn = 0.033333335f;

inline double Near(Fix64 v) { return v.ToDouble(); }

// The digit sprite of the sample content.
inline std::shared_ptr<Host::Sprite> DigitSprite(int digit) {
  return ResourcesManagerComponent::Instance()->ResourcesManagerMoudle()->LoadAssetById<Host::Sprite>(4110 + digit);
}

// Sounds (with the pitch set on their channel), effects, vibrations and the
// game-over event, in order.
class RecordingHost : public IWorldHost {
 public:
  std::vector<std::string> log;
  int gameOverEvents = 0;
  GameOver_Data gameOver;

  ISoundChannel* PlayOneShot(int id) override {
    log.push_back("sound " + std::to_string(id));
    return &m_Channel;
  }
  void PlayPtcEft(int id, Host::Vector3, std::optional<Host::Quaternion>) override {
    log.push_back("effect " + std::to_string(id));
  }
  void Vibrate() override { log.push_back("vibrate"); }
  void SendEvent_ToHotFix(uint32_t id, const GameOver_Data* data) override {
    if (id != IHotFixEventSink::GameOver_Msg || data == nullptr) return;
    ++gameOverEvents;
    gameOver = *data;
  }
  int Count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

 private:
  class Channel : public ISoundChannel {
   public:
    explicit Channel(RecordingHost& host) : m_Host(host) {}
    void SetPitch(float pitch) override { m_Host.log.push_back("pitch " + Num(pitch)); }

   private:
    RecordingHost& m_Host;
  };
  Channel m_Channel{*this};
};

class PingPongWorldFixture : public ::testing::Test {
 protected:
  PingPongWorldFixture() { Run::RegisterPingPong(); }
  ~PingPongWorldFixture() override { player.Shut(); }

  // With recordingHost false the world presents through the running client's host
  // (sounds, effect pools, vibration) instead of the recording one.
  bool Load(const StartGame_Data& data, bool recordingHost = true) {
    if (recordingHost) player.SetWorldHost(&host);
    player.SetWorldWindows(&windows);
    player.Init();
    const bool loaded = player.Load(data);
    world = dynamic_cast<World_PingPong*>(player.World());
    if (loaded) player.Play();
    return loaded;
  }
  void LoadMatch(int seed = 7, bool computerFirst = false) {
    ASSERT_TRUE(Load(Run::PingPongStart(seed, computerFirst))) << player.Failure();
    ASSERT_NE(world, nullptr);
  }
  // Whole turns of the match player.
  void Turns(uint32_t n) {
    const uint32_t end = player.FrameCount() + n;
    for (int guard = 0; player.FrameCount() < end && guard < 4 * static_cast<int>(n) + 8; ++guard)
      player.Update(kTurn, kTurn);
    ASSERT_EQ(player.FrameCount(), end) << player.Failure();
  }
  // Turns until play has started.
  void ToPlay() {
    for (int i = 0; i < 200 && world->Wold_State() == EWold_State::E_Prepare; ++i) Turns(1);
    ASSERT_EQ(world->Wold_State(), EWold_State::E_InGaming);
  }
  void SendTouch(int type, uint32_t sender, float y) {
    PooledCommand cmd = CommandCommon::CreateCommand(type, static_cast<int>(sender));
    CommandCommon::SetValues(*cmd, 0.0f, y, 0.0f);
    world->Player_Act(*cmd);
  }
  PingPong_Player& Main() { return *world->GetPy(Run::kPingPongMainId); }
  PingPong_Player& Computer() { return *world->GetPy(Run::kPingPongComputerId); }
  PingPong_Ball& FirstBall() { return *world->BallMg()->Ls_ActivePingPongBall().front(); }
  // Brings every collider to where its object stands, as the turn's step does.
  static void StepCollisions() { Host::SceneGraph::Current().Collisions().Step(0.0f); }
  // A contact result with a border or paddle object's collider.
  static Physics2D::RaycastHit2D HitOf(const Host::GameObject* go, FixVector2 normal = {}, FixVector2 point = {}) {
    Physics2D::RaycastHit2D hit;
    const auto* box = go->GetComponent<Host::BoxCollider2D>();
    hit.collider = const_cast<Physics2D::Collider2D*>(box->Collider());
    hit.normal = normal;
    hit.point = point;
    return hit;
  }

  ProcessReset reset;
  Match::MatchContent content;
  RecordingHost host;
  RecordingWindows windows;
  AlonePlayer player;
  World_PingPong* world = nullptr;
};

}  // namespace Corvane::Testing
