// The frog race in the run tool: the main player's taps against the computer frog,
// printing the opening, every jump, fall into the water, life lost and lag penalty,
// and the result.
#include <cstdio>
#include <memory>

#include "games/rivercrossing/FrogCam.h"
#include "games/rivercrossing/Frog_Player.h"
#include "games/rivercrossing/RTime.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "tools/run/GameRuns.h"

using namespace Corvane::RiverCrossing;

namespace Corvane::Run {
namespace {

// The same id is used for the player's entry, the scripted commands and the name in the printed
// lines, so they have to change together.
constexpr uint32_t kMain = 1001;
constexpr uint32_t kComputer = 100;

StartGame_Data Start(int seed) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(EWold_RiverCrossing);
  auto* main = data.add_m_ls_gameplayerdata();
  main->set_id(kMain);
  main->set_name("Player");
  main->set_skin(7);
  main->set_m_type(GamePlayerData::Main_Player);
  main->set_m_camp(0);
  auto* ai = data.add_m_ls_gameplayerdata();
  ai->set_id(kComputer);
  ai->set_name("Computer frog");
  ai->set_skin(7);
  ai->set_m_type(GamePlayerData::AI_Player);
  ai->set_m_camp(1);
  return data;
}

// Press, hold a seed-varied while, release; again and again.
Match::Script Script(int seed) {
  // Frame numbers of the coming press and release, plus the generator that spaces them. Both are
  // tested for equality, so the script has to be called for every frame; a scheduled frame passed
  // over would leave it waiting.
  struct State {
    uint32_t mix;
    uint32_t nextPress = 100;
    uint32_t releaseAt = 0;
    bool held = false;
    uint32_t Next() {
      mix = mix * 1664525u + 1013904223u;
      // The low bits of such a generator repeat after short cycles, so the remainders taken by the
      // callers use the upper 24.
      return mix >> 8;
    }
  };
  auto s = std::make_shared<State>();
  s->mix = static_cast<uint32_t>(seed) * 2654435761u + 12345u;
  return [s](uint32_t frame, GamePlayer& player) {
    if (!s->held && frame == s->nextPress) {
      player.SendCommand(*CommandCommon::CreateCommand(EC_TouchDown, static_cast<int>(kMain)));
      s->held = true;
      // Held for 4 to 29 frames. A press at 100 with a remainder of 10 is released at 114, and as
      // the hold is never zero, press and release cannot share a frame.
      s->releaseAt = frame + 4 + s->Next() % 26;
    }
    if (s->held && frame == s->releaseAt) {
      player.SendCommand(*CommandCommon::CreateCommand(EC_TouchUp, static_cast<int>(kMain)));
      s->held = false;
      // The next press follows 18 to 47 frames after the release: released at 114 with a remainder
      // of 5, it comes at 137.
      s->nextPress = frame + 18 + s->Next() % 30;
    }
  };
}

// Any id other than the main player's is printed as the computer.
const char* Who(const Frog_Player& frog) { return frog.Id() == kMain ? "player" : "computer"; }

// What each frog was last turn, to print what changed.
struct Seen {
  EPlayerState state = EPlayerState::InActive;
  int life = 0;
  // Only the first frog's entry uses this, because the current box belongs to the world and not to
  // a frog.
  int box = 0;
};

// Keeps the last turn's values behind shared pointers and prints the differences. A world of
// another type, or one without exactly two players, is passed over.
GamePlayer::TurnObserver Report() {
  auto seen = std::make_shared<std::array<Seen, 2>>();
  auto phase = std::make_shared<EWold_State>(EWold_State::E_Prepare);
  auto penalties = std::make_shared<int>(0);
  return [seen, phase, penalties](WorldBase& base, uint32_t turn) {
    auto* world = dynamic_cast<World_RiverCrossing*>(&base);
    if (world == nullptr || world->Ls_Player().size() != 2) return;
    // The first turn wipes what was remembered, so the same observer can follow another match from
    // its beginning.
    if (turn == 1) {
      *seen = {};
      *phase = EWold_State::E_Prepare;
      *penalties = 0;
      // The starting lives come from the world; left at zero, the first real loss could not be
      // told from the starting value.
      for (size_t i = 0; i < 2; ++i) (*seen)[i].life = world->Ls_Player()[i]->Life();
      std::printf("turn 1: the opening; boxes 0 to %d laid, frogs at lives %d and %d\n",
                  world->BoxGen()->Last_Box().Id(), (*seen)[0].life, (*seen)[1].life);
    }
    // Read once before the loop and stored only after it, so both frogs are compared against the
    // same earlier count.
    const int camPenalties = world->FrogCam()->Penalties();
    for (size_t i = 0; i < 2; ++i) {
      const Frog_Player& frog = *world->Ls_Player()[i];
      Seen& s = (*seen)[i];
      const EPlayerState now = frog.PlayerState();
      const auto& pos = frog.Frog_Actor().V3_Position();
      // Printed on the turn the state is entered, not for every turn spent in the air; the fall
      // below works the same way.
      if (now == EPlayerState::Jump && s.state != EPlayerState::Jump)
        std::printf("turn %u: %s jumps from x %.3f with speed (%.3f, %.3f) after %.3f s of charge\n", turn, Who(frog),
                    pos.x.ToDouble(), frog.Frog_Control().TSSpeed().x.ToDouble(),
                    frog.Frog_Control().TSSpeed().y.ToDouble(), frog.Frog_Control().TFoco().ToDouble());
      if (now == EPlayerState::FallInWater && s.state != EPlayerState::FallInWater)
        std::printf("turn %u: %s falls into the river at x %.3f\n", turn, Who(frog), pos.x.ToDouble());
      // The cause is inferred: if the camera's penalty count rose this turn, the loss is put down
      // to lagging, otherwise to the water. A count going from 1 to 2 while lives go from 3 to 2
      // prints "for lagging behind, 2 left".
      if (frog.Life() < s.life)
        std::printf("turn %u: %s loses a life%s, %d left\n", turn, Who(frog),
                    camPenalties > *penalties ? " for lagging behind" : " in the water", frog.Life());
      s.state = now;
      s.life = frog.Life();
    }
    const int box = world->BoxGen()->Current_Box()->Id();
    // The remembered box starts at 0, so box 0 is not announced at the opening.
    if (box != (*seen)[0].box) {
      std::printf("turn %u: the current box is %d (camera target x %.3f)\n", turn, box,
                  world->FrogCam()->V3_CamTarget().x.ToDouble());
      (*seen)[0].box = box;
    }
    // Each phase is handled once, on the turn it changes, so the result is not printed again while
    // the world stays in game over.
    if (world->Wold_State() != *phase) {
      *phase = world->Wold_State();
      if (*phase == EWold_State::E_InGaming) std::printf("turn %u: the race starts\n", turn);
      if (*phase == EWold_State::E_GameOver) {
        std::printf("turn %u: game over, %.3f s left, lives %d and %d\n", turn, world->RTime()->CurTime(),
                    world->Ls_Player()[0]->Life(), world->Ls_Player()[1]->Life());
        // "first" and "second" are places in the game-over list; the id says which frog it is.
        for (int i = 0; i < 2; ++i) {
          const auto& e = world->WorldGameOverNode().GetGameOverPlayerData(i);
          std::printf("  %s frog %u: %s\n", i == 0 ? "first" : "second", e.id(),
                      GameMain::Msg::EGame_Result_Name(e.m_game_result()).c_str());
        }
      }
    }
    *penalties = camPenalties;
  };
}

}  // namespace

GameRun RiverCrossingRun() {
  GameRun run;
  run.name = "rivercrossing";
  run.registerGame = [] { World_RiverCrossing::Register(); };
  // Start and Script already take just the seed, so they are assigned without wrappers.
  run.start = Start;
  run.script = Script;
  run.report = Report();
  return run;
}

}  // namespace Corvane::Run
