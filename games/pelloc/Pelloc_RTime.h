#pragma once
// The cat brawl's rules: the time rule ends the match as a tie after 180 s of play;
// the life rule ends it as soon as any cat has no life left, the first two players
// ranked by their cats' lives.
#include <memory>

#include "lockstep/CountDown_WR.h"
#include "lockstep/WoldRule.h"

namespace Corvane::Pelloc {

class World_Pelloc;

class Pelloc_RTime : public WoldRule {
 public:
  bool Init() override;
  void Update(float seconds) override;
  bool Shut() override { return WoldRule::Shut(); }
  float CurTime() const { return m_CurTime; }

 private:
  World_Pelloc* World();

  float m_CurTime = 0.0f;
  World_Pelloc* m_World_Pelloc = nullptr;
  // Used as a plain object, outside the tree.
  std::unique_ptr<CountDown_WR> m_CountDown_WR;
};

class RLife : public WoldRule {
 public:
  void Update(float seconds) override;
  void GameOver();

 private:
  World_Pelloc* World();
  World_Pelloc* m_World_Pelloc = nullptr;
};

// A kill rule that no world builds: its game over names the first two players
// without results.
class Pelloc_RKill : public WoldRule {
 public:
  explicit Pelloc_RKill(World_Pelloc* world) : m_World_Pelloc(world) {}
  void Update(float /*seconds*/) override {}
  void GameOver();

 private:
  World_Pelloc* m_World_Pelloc;
};

}  // namespace Corvane::Pelloc
