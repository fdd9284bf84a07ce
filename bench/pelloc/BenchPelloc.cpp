// The cat brawl's simulation: a whole 180 s match of play with three computer cats
// and the mouse, and the main player's keys from a replay, against real time and
// counting the heap allocations of its turns after load.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/AllocCounter.h"
#include "games/pelloc/CatPlayer.h"
#include "games/pelloc/PellocComponents.h"
#include "games/pelloc/World_Pelloc.h"
#include "lockstep/ECommand.h"
#include "lockstep/EWold_State.h"
#include "lockstep/IWorldHost.h"
#include "lockstep/ReplayPlayer.h"
#include "platform/host/scene/ComponentRegistry.h"
#include "tools/match/MatchContent.h"

using namespace Corvane::Pelloc;

namespace {

using namespace Corvane;

constexpr uint32_t kOpening = 90;
constexpr uint32_t kPlayTurns = 5400;  // 180 s at 30 turns per second

ReplayData BrawlReplay() {
  ReplayData replay;
  StartGame_Data& start = *replay.mutable_m_startgame_data();
  start.set_m_seed(20261229);
  start.set_m_game_type(EWold_Pelloc);
  const struct {
    uint32_t id;
    GamePlayerData::PlayerType type;
  } players[] = {{1001, GamePlayerData::Main_Player},
                 {2001, GamePlayerData::AI_Player},
                 {2002, GamePlayerData::AI_Player},
                 {2003, GamePlayerData::AI_Player}};
  int camp = 0;
  for (const auto& p : players) {
    GamePlayerData* d = start.add_m_ls_gameplayerdata();
    d->set_id(p.id);
    d->set_m_type(p.type);
    d->set_m_camp(camp++);
    d->set_skin(1 + camp % 2);
  }
  const uint32_t end = kOpening + kPlayTurns + 60;
  replay.set_end_frameid(end);
  // The main player: A held for 15 turns in every 50, then B tapped.
  for (uint32_t id = 100; id + 30 <= end; id += 50) {
    const struct {
      uint32_t at;
      int type;
      float key;
    } keys[] = {{id, EC_KeyBoard_Down, 97}, {id + 15, EC_KeyBoard_Up, 97}, {id + 17, EC_KeyBoard_Down, 98},
                {id + 20, EC_KeyBoard_Up, 98}};
    for (const auto& k : keys) {
      Frame* frame = replay.add_list_frame();
      frame->set_frame_id(k.at);
      Command* cmd = frame->add_commands();
      cmd->set_command_type(k.type);
      cmd->set_command_sender(1001);
      cmd->set_f_x(k.key);
    }
  }
  return replay;
}

void BM_BrawlMatch(benchmark::State& state) {
  static Match::MatchContent content;
  PellocComponents::Register(Host::ComponentRegistry::Instance());
  const ReplayData replay = BrawlReplay();
  long long allocs = 0;
  uint32_t played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<ReplayPlayer>();
    player->SetWorldHost(&IWorldHost::Silent());  // the simulation alone is measured
    player->Init();
    if (!player->Load(replay)) {
      state.SkipWithError("the match did not load");
      return;
    }
    auto* world = dynamic_cast<World_Pelloc*>(player->World());
    // Lives enough for the whole 180 s: the time rule ends the match.
    for (CatPlayer* cat : world->Ls_CatPlayer()) cat->Life().SetValue(1000000);
    for (uint32_t i = 0; i < kOpening + 30; ++i) player->SetNextFrameTurn();  // the opening fills the pools
    const long long before = BenchAlloc::Count();
    played = 0;
    state.ResumeTiming();
    while (world->Wold_State() == EWold_State::E_InGaming && played < kPlayTurns) {
      player->SetNextFrameTurn();
      ++played;
    }
    state.PauseTiming();
    allocs = BenchAlloc::Count() - before;
    player->Shut();
    player.reset();
    state.ResumeTiming();
  }
  state.counters["turns"] = played;
  state.counters["allocs_per_turn"] = static_cast<double>(allocs) / played;
  state.counters["x_real_time"] =
      benchmark::Counter(static_cast<double>(played) / 30.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BrawlMatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
