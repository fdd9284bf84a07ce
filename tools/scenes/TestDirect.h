#pragma once
// The two fixed-seed local worlds without players: the cat scenery world (type 200,
// seed 100), updated with the global trigger scheduler beside it because no module
// registry drives that scene, and the cat brawl (type 1, seed 110).
#include <cstdint>
#include <memory>
#include <string>

#include "lockstep/AlonePlayer.h"

namespace Corvane::Scenes {

class TestDirect {
 public:
  static constexpr int GameType = 200;
  static constexpr int32_t Seed = 100;

  TestDirect() = default;
  virtual ~TestDirect() { Disable(); }
  TestDirect(const TestDirect&) = delete;
  TestDirect& operator=(const TestDirect&) = delete;

  // The scene's start; false (why in Error) when no world of the type is registered.
  bool Start();
  void Update(float seconds);
  void Disable();
  // The two handlers of the trigger tests.
  static void Chufa1(void* a, void* b);
  static void Chufa2(void* a, void* b);

  AlonePlayer* Player() const { return m_aplayer.get(); }
  const std::string& Error() const { return m_Error; }

 protected:
  bool StartWorld(int gameType, int32_t seed);
  virtual void UpdateModules(float seconds);

  std::unique_ptr<AlonePlayer> m_aplayer;
  std::string m_Error;
};

class TestLockStep2 final : public TestDirect {
 public:
  static constexpr int GameType = 1;
  static constexpr int32_t Seed = 110;
  bool Start() { return StartWorld(GameType, Seed); }

 protected:
  void UpdateModules(float /*seconds*/) override {}
};

}  // namespace Corvane::Scenes
