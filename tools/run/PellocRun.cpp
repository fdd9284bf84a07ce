// The cat brawl for the run tool: the main player's cat against computer cats and
// the mouse on the island. The main player is scripted: it lets its cat turn, runs
// for a while, lets go and attacks, in a rhythm the seed varies; it sees nothing of
// the match, so it falls off the island now and then and the match ends by lives.
#include <cstdio>
#include <map>
#include <memory>

#include "games/pelloc/CatActor.h"
#include "games/pelloc/CatAttack.h"
#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/PellocComponents.h"
#include "games/pelloc/World_Pelloc.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "lockstep/EWold_State.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "tools/run/GameRuns.h"

using namespace Corvane::Pelloc;

namespace Corvane::Run {
namespace {

// PellocStart gives the main player this id and Key puts it on each command, so the two must
// agree.
constexpr uint32_t kMainId = 1001;

// Puts the main player in camp 0 and each computer cat in a camp of its own. Three cats get the
// ids 2001 to 2003, camps 1 to 3 and skins 2, 1, 2. The list of names caps the number at four.
StartGame_Data PellocStart(int seed, int computerCats) {
  StartGame_Data data;
  data.set_m_seed(seed);
  data.set_m_game_type(EWold_Pelloc);
  auto add = [&](uint32_t id, GamePlayerData::PlayerType type, int camp, int skin, const char* name) {
    GamePlayerData* p = data.add_m_ls_gameplayerdata();
    p->set_id(id);
    p->set_m_type(type);
    p->set_m_camp(camp);
    p->set_skin(skin);
    p->set_name(name);
  };
  add(kMainId, GamePlayerData::Main_Player, 0, 1, "Player");
  const char* names[] = {"Tabby", "Ginger", "Smoky", "Patch"};
  for (int i = 0; i < computerCats && i < 4; ++i)
    add(2001 + i, GamePlayerData::AI_Player, i + 1, 2 - i % 2, names[i]);
  return data;
}

// Sends one key event as the main player. The key code travels as a float in the first of the
// three values; the other two stay 0.
void Key(GamePlayer& player, int type, float key) {
  PooledCommand cmd = CommandCommon::CreateCommand(type, static_cast<int>(kMainId));
  CommandCommon::SetValues(*cmd, key, 0.0f, 0.0f);
  player.SendCommand(*cmd);
}

Match::Script PellocScript(int seed) {
  // One cycle: A held for `run` frames after `wait` idle frames, then B tapped.
  const uint32_t u = static_cast<uint32_t>(seed) * 2654435761u;
  // The unsigned product wraps around, so any seed is valid, and the remainders keep wait within
  // 20 to 56 and run within 8 to 30. Seed 1 gives wait 22 and run 14.
  const uint32_t wait = 20 + u % 37;
  const uint32_t run = 8 + (u >> 8) % 23;
  // The 12 extra frames hold the B tap and a pause. With seed 1 the cycle is 48 frames: A goes
  // down at 22 and up at 36, B goes down at 38 and up at 42.
  const uint32_t cycle = wait + run + 12;
  return [=](uint32_t frame, GamePlayer& player) {
    // The script keeps no state and tests for exact frames, so it must be called for each frame; a
    // skipped one could lose a release and leave the key held.
    const uint32_t t = frame % cycle;
    if (t == wait) Key(player, EC_KeyBoard_Down, 97.0f);
    if (t == wait + run) Key(player, EC_KeyBoard_Up, 97.0f);
    if (t == wait + run + 2) Key(player, EC_KeyBoard_Down, 98.0f);
    if (t == wait + run + 6) Key(player, EC_KeyBoard_Up, 98.0f);
  };
}

// What the report remembers between turns of one run.
struct Seen {
  EWold_State state = EWold_State::E_Prepare;
  std::map<uint32_t, ECatState> states;
  std::map<uint32_t, int> lives;
  std::map<uint32_t, EPhase> phases;
  // The last known attacker of each cat, both by id, kept until that cat falls.
  std::map<uint32_t, uint32_t> pusher;
};

const char* Who(const CatPlayer& cat) { return cat.IsMouse() ? "the mouse" : cat.GamePlayerData().name().c_str(); }

GamePlayer::TurnObserver PellocReport() {
  // Copies of the observer share this one memory through the pointer.
  auto seen = std::make_shared<Seen>();
  return [seen](WorldBase& base, uint32_t turn) {
    auto* world = dynamic_cast<World_Pelloc*>(&base);
    if (world == nullptr) return;
    // The same observer may serve several matches, so the first turn drops what an earlier one
    // left.
    if (turn <= 1) *seen = Seen();
    if (world->Wold_State() != seen->state) {
      if (world->Wold_State() == EWold_State::E_InGaming) std::printf("turn %u: play starts\n", turn);
      if (world->Wold_State() == EWold_State::E_GameOver) std::printf("turn %u: the match is decided\n", turn);
      seen->state = world->Wold_State();
    }
    for (CatPlayer* cat : world->Ls_CatPlayer()) {
      const uint32_t id = cat->Id();
      // Noted whenever an attacker is known, because the fall may show in a turn in which
      // AttackerOf gives none.
      if (world->KillObs() != nullptr)
        if (CatPlayer* by = world->KillObs()->AttackerOf(cat)) seen->pusher[id] = by->Id();
      const ECatState st = cat->CatState();
      const auto old = seen->states.find(id);
      // A cat seen for the first time has no earlier state, so it is only stored and nothing is
      // printed.
      if (old != seen->states.end() && old->second != st) {
        if (st == ECatState::Dead) {
          const auto p = seen->pusher.find(id);
          // The attacker is looked up again by id, and without a result the fall is reported with
          // no name.
          CatPlayer* by = p != seen->pusher.end() ? world->GetPyById(p->second) : nullptr;
          if (by != nullptr) std::printf("turn %u: %s falls off the island, pushed by %s\n", turn, Who(*cat), Who(*by));
          else std::printf("turn %u: %s falls off the island\n", turn, Who(*cat));
          // Forgotten after the fall, so that the next one is not put down to an old push.
          seen->pusher.erase(id);
        }
        // old still holds the state of the previous turn, because the map is written only after
        // these tests. Moving that write up would hide each change.
        if (old->second == ECatState::Dead) {
          const auto& p = cat->CatActor().V3_Position();
          std::printf("turn %u: %s respawns at (%.2f, %.2f), %d lives\n", turn, Who(*cat), p.x.ToDouble(),
                      p.y.ToDouble(), static_cast<int>(cat->Life()));
        }
      }
      seen->states[id] = st;
      const int lives = cat->Life();
      const auto oldLives = seen->lives.find(id);
      // Needs a change as well as a count of 0 or less, so the line is printed once and not in
      // each later turn.
      if (oldLives != seen->lives.end() && oldLives->second != lives && lives <= 0)
        std::printf("turn %u: %s has no life left\n", turn, Who(*cat));
      seen->lives[id] = lives;
      const auto oldPhase = seen->phases.find(id);
      // Reports only the step into the break-out phase, and the mouse's own phase changes are left
      // out.
      if (oldPhase != seen->phases.end() && oldPhase->second != cat->Phase() &&
          cat->Phase() == EPhase::EPhase_OutBreak && !cat->IsMouse())
        std::printf("turn %u: %s pushed the mouse off and breaks out\n", turn, Who(*cat));
      seen->phases[id] = cat->Phase();
    }
  };
}

}  // namespace

GameRun PellocRun() {
  GameRun run;
  run.name = "pelloc";
  run.registerGame = [] { PellocComponents::Register(Host::ComponentRegistry::Instance()); };
  // The number of opponents is fixed at three; the seed changes only the seed field of the start
  // data.
  run.start = [](int seed) { return PellocStart(seed, 3); };
  run.script = PellocScript;
  // Called once here, so each use of this GameRun reports through the same memory.
  run.report = PellocReport();
  return run;
}

}  // namespace Corvane::Run
