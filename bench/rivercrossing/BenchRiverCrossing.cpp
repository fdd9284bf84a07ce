// The frog race's turns: a whole 180 s race of two computer frogs that jump, land,
// fall in, are reborn and drag the camera for all of it, measured with the
// simulation alone (a silent host), and the heap allocations of its turns after
// load.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/AllocCounter.h"
#include "games/rivercrossing/Frog_Player.h"
#include "games/rivercrossing/RiverCrossing_BoxGen.h"
#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/IWorldHost.h"
#include "lockstep/ReplayPlayer.h"
#include "tools/match/MatchContent.h"

using namespace Corvane::RiverCrossing;

namespace {

using namespace Corvane;

constexpr uint32_t kOpening = 90;
constexpr uint32_t kRaceTurns = 5400;  // 180 s at 30 turns per second
constexpr uint32_t kFrames = kOpening + kRaceTurns + 60;

ReplayData Race() {
  ReplayData replay;
  StartGame_Data& data = *replay.mutable_m_startgame_data();
  data.set_m_seed(20261229);
  data.set_m_game_type(EWold_RiverCrossing);
  for (int i = 0; i < 2; ++i) {
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(100 + static_cast<uint32_t>(i));
    p->set_m_type(GamePlayerData::AI_Player);
    p->set_m_camp(i);
    p->set_skin(7);
  }
  replay.set_end_frameid(kFrames);
  return replay;
}

Match::MatchContent& Content() {
  static Match::MatchContent* content = [] {
    World_RiverCrossing::Register();
    return new Match::MatchContent();
  }();
  return *content;
}

void BM_RaceTurns(benchmark::State& state) {
  Content();
  const ReplayData replay = Race();
  long long allocs = 0;
  int boxes = 0, lives = 0;
  size_t pool = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<ReplayPlayer>();
    player->SetWorldHost(&IWorldHost::Silent());  // the simulation alone is measured
    player->Init();
    player->Load(replay);
    auto& world = static_cast<World_RiverCrossing&>(*player->World());
    // Lives enough for the whole race: the frogs race until the clock ends it.
    for (Frog_Player* frog : world.Ls_Player()) frog->SetLife(1000000);
    for (uint32_t i = 0; i < kOpening + 1; ++i) player->SetNextFrameTurn();
    const long long before = BenchAlloc::Count();
    state.ResumeTiming();
    for (uint32_t i = 1; i < kRaceTurns; ++i) player->SetNextFrameTurn();
    state.PauseTiming();
    allocs = BenchAlloc::Count() - before;
    boxes = world.BoxGen()->Current_Box()->Id();
    pool = world.BoxGen()->PoolSize();
    lives = 2000000 - world.Ls_Player()[0]->Life() - world.Ls_Player()[1]->Life();
    if (world.Wold_State() != EWold_State::E_GameOver) state.SkipWithError("the race did not reach the clock");
    player->Shut();
    player.reset();
    state.ResumeTiming();
  }
  state.counters["turns"] = kRaceTurns;
  state.counters["allocs_per_turn"] = static_cast<double>(allocs) / (kRaceTurns - 1);
  state.counters["allocs"] = static_cast<double>(allocs);
  state.counters["boxes_reached"] = boxes;
  state.counters["box_pool"] = static_cast<double>(pool);
  state.counters["lives_lost"] = lives;
  // Seconds of race per second of computing: 180 s over the time of one race.
  state.counters["x_real_time"] =
      benchmark::Counter(180.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RaceTurns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
