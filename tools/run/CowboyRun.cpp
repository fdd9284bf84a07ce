// The gun duel in the run tool: the main player against the computer opponent,
// shooting and turning on a timing the seed varies.
#include <cstdio>
#include <memory>

#include "games/cowboy/CowboyScript.h"
#include "games/cowboy/World_Cowboy.h"
#include "tools/run/GameRuns.h"

using namespace Corvane::Cowboy;

namespace Corvane::Run {

GameRun CowboyRun() {
  GameRun run;
  run.name = "cowboy";
  run.registerGame = [] { RegisterCowboyWorlds(); };
  run.start = [](int seed) { return CowboyScript::Start(seed); };
  run.script = [](int seed) { return CowboyScript::MainPlayer(seed); };
  // What the duel shows as it goes; the same for a match and its replay.
  struct Seen {
    bool opened = false;
    bool closed = false;
    int lives[2] = {0, 0};
  };
  auto seen = std::make_shared<Seen>();
  run.report = [seen](WorldBase& base, uint32_t turn) {
    auto* world = dynamic_cast<World_Cowboy*>(&base);
    if (world == nullptr) return;
    if (turn <= 1) *seen = Seen{};
    const auto& cowboys = world->Ls_CowboyPlayer();
    if (!seen->opened) {
      for (std::size_t i = 0; i < cowboys.size() && i < 2; ++i) seen->lives[i] = cowboys[i]->Life().Value();
    }
    if (!seen->opened && world->Fsm() == ECowboyWorldState::InGaming) {
      seen->opened = true;
      std::printf("turn %u: the duel opens, %u against %u\n", turn, cowboys[0]->Id(), cowboys[1]->Id());
    }
    for (std::size_t i = 0; i < cowboys.size() && i < 2; ++i) {
      const int life = cowboys[i]->Life().Value();
      if (life < seen->lives[i])
        std::printf("turn %u: cowboy %u loses %d life, %d left\n", turn, cowboys[i]->Id(), seen->lives[i] - life, life);
      seen->lives[i] = life;
    }
    if (!seen->closed && world->Fsm() == ECowboyWorldState::GameOver) {
      seen->closed = true;
      static const char* const kResults[] = {"victory", "failure", "tie", "drops"};
      std::printf("turn %u: the duel is decided:", turn);
      for (const auto& p : world->WorldGameOverNode().GameOver_Data().m_ls_gameoverplayerdata()) {
        const int r = static_cast<int>(p.m_game_result());
        std::printf(" %u %s", p.id(), r >= 0 && r < 4 ? kResults[r] : "?");
      }
      std::printf("\n");
    }
  };
  return run;
}

}  // namespace Corvane::Run
