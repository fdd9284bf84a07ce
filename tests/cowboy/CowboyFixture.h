#pragma once
// A gun-duel world of the sample content, driven turn by turn, with a host and
// windows that write down what the world shows and plays.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/cowboy/CowboyGun.h"
#include "games/cowboy/CowboyScript.h"
#include "games/cowboy/World_Cowboy.h"
#include "lockstep/IWorldHost.h"
#include "platform/host/physics/Collider2DComponent.h"
#include "platform/host/present/Animator.h"
#include "tests/lockstep/support/WindowDoubles.h"

namespace Corvane::Testing {

using namespace Corvane::Cowboy;

constexpr float kStep = 1.0f / 30.0f;

// Sounds as "sound <id>" (with " pitch <p>" when pitched), "bk <id>", effects as
// "ptc <id>" and "anim <id> <name>", and "vibrate".
class RecordingHost : public IWorldHost {
 public:
  std::vector<std::string> log;
  void PlayBkOneShot(int id) override { log.push_back("bk " + std::to_string(id)); }
  void SetBkPitch(float p) override { log.push_back("bkpitch " + Num(p)); }
  ISoundChannel* PlayOneShot(int id) override {
    log.push_back("sound " + std::to_string(id));
    return &m_Channel;
  }
  void PlayPtcEft(int id, Host::Vector3, std::optional<Host::Quaternion>) override {
    log.push_back("ptc " + std::to_string(id));
  }
  void PlayAnimEft(int id, Host::Vector3, std::string_view name, std::optional<Host::Quaternion>) override {
    log.push_back("anim " + std::to_string(id) + " " + std::string(name));
  }
  void Vibrate() override { log.push_back("vibrate"); }
  int Count(const std::string& entry) const;
  void Clear() { log.clear(); }

 private:
  struct Channel : ISoundChannel {
    RecordingHost* host;
    explicit Channel(RecordingHost* h) : host(h) {}
    void SetPitch(float p) override { host->log.back() += " pitch " + Num(p); }
  } m_Channel{this};
};

// Loads the sample content once for the whole test program.
void EnsureContent();

class DuelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureContent(); }
  void TearDown() override;

  // A world of the given kind loaded with the start data; false when it refused.
  bool Load(const StartGame_Data& data, bool guide = false);
  bool Load(int seed = 7) { return Load(CowboyScript::Start(seed)); }
  // Puts the world into play as the opening sequence's last command does.
  void Play();
  void GameCommand_(EGameCommand_Type type);
  // n frame turns as the match player runs them: the tree, then the collision step.
  void Turn(int n = 1);
  // A key command of a player, handed in as a frame's command.
  void Key(uint32_t sender, float button);

  Cowboy_Player& Main() { return *world->GetPyById(CowboyScript::MainId); }
  Cowboy_Player& Opponent() { return *world->GetPyById(CowboyScript::OpponentId); }
  // A bullet of the cowboy's gun set flying from p with velocity v.
  Bullet& Launch(Cowboy_Player& owner, FixMath::FixVector3 p, FixMath::FixVector3 v);
  // Brings the collision scene to the objects' poses without a turn.
  void StepCollisions();

  RecordingHost host;
  RecordingWindows windows;
  std::unique_ptr<World_Cowboy> world;
};

FixMath::FixVector3 Fx(float x, float y);

}  // namespace Corvane::Testing
