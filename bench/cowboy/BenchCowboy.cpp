// The gun duel's turn: a whole 180-second duel against the computer opponent with a
// scripted main player, and a field crowded with split bullets. Each reports its
// turns per second, how much faster than real time the turns run, and the heap
// allocations per turn after the load.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/AllocCounter.h"
#include "games/cowboy/CowboyGun.h"
#include "games/cowboy/CowboyScript.h"
#include "games/cowboy/World_Cowboy.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "platform/host/scene/SceneGraph.h"
#include "tools/match/MatchContent.h"

using namespace Corvane::Cowboy;

namespace {

using namespace Corvane;
constexpr float kDt = 1.0f / 30.0f;
constexpr int kMatchTurns = 5400;

Match::MatchContent& Content() {
  static Match::MatchContent* content = new Match::MatchContent();
  return *content;
}

class Duel {
 public:
  explicit Duel(int seed) {
    Content();
    world.Init();
    if (!world.Load(CowboyScript::Start(seed))) throw std::runtime_error(world.LoadError());
    GameCommand start;
    start.Command_Type = EGameCommand_Type::EC_GameStart_Finish;
    world.HandleGameCommand(start);
  }
  ~Duel() { world.Shut(); }
  void Turn() {
    world.Update(kDt, kDt);
    Host::SceneGraph::Current().Collisions().Step(kDt);
  }
  void Key(float button) {
    PooledCommand cmd = CommandCommon::CreateCommand(EC_KeyBoard_Down, static_cast<int>(CowboyScript::MainId));
    cmd->set_f_x(button);
    world.HandleCommand(*cmd);
  }
  World_Cowboy world;
};

void Report(benchmark::State& state, long long turns, long long allocs) {
  state.counters["turns_per_s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  // 30 turns are one second of the match.
  state.counters["x_real_time"] = benchmark::Counter(static_cast<double>(turns) / 30.0, benchmark::Counter::kIsRate);
  state.counters["allocs_per_turn"] = turns > 0 ? static_cast<double>(allocs) / static_cast<double>(turns) : 0;
}

// Plays a whole duel from the first turn of play: the main player shoots now and then
// and turns on its script while the computer plays, until the clock (180 s, 5400
// turns) or a death ends it.
void BM_CowboyWholeDuel(benchmark::State& state) {
  long long turns = 0, allocs = 0, played = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto duel = std::make_unique<Duel>(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    const long long before = BenchAlloc::Count();
    int t = 0;
    for (; t < kMatchTurns && duel->world.Fsm() == ECowboyWorldState::InGaming; ++t) {
      if (t % 173 == 0) duel->Key(98);
      if (t % 101 == 0) duel->Key(97);
      duel->Turn();
    }
    allocs += BenchAlloc::Count() - before;
    turns += t;
    played = t;
    state.PauseTiming();
    duel.reset();
    state.ResumeTiming();
  }
  state.counters["match_turns"] = static_cast<double>(played);
  Report(state, turns, allocs);
}
BENCHMARK(BM_CowboyWholeDuel)->Arg(20261229)->Arg(3)->Arg(11)->Arg(42)->Unit(benchmark::kMillisecond);

// A field of many bullets: 64 fired and split until 256 fly, bouncing between the
// borders and the obstacles.
void BM_CowboySplitStress(benchmark::State& state) {
  Duel duel(77);
  duel.world.GetPyById(CowboyScript::OpponentId)->RemoveAI();
  for (Cowboy_Player* c : duel.world.Ls_CowboyPlayer()) c->Life().Set(1000000);
  Cowboy_Player& main = *duel.world.GetPyById(CowboyScript::MainId);
  Bullet_Cache& cache = *main.Gun()->BulletCache();
  const int target = static_cast<int>(state.range(0));
  std::vector<Bullet*> flying;
  for (int i = 0; i < target / 4; ++i) {
    Bullet* b = cache.Spawn();
    b->Reset();
    b->SetBulletCache(&cache);
    b->SetV3_Position(FixMath::FixVector3::FromFloat(-5.0f + 0.02f * static_cast<float>(i), -3.0f + 0.09f * static_cast<float>(i % 64), 0));
    b->SetSpeed(FixMath::FixVector3::FromFloat(0.6f, 0.8f, 0) * FixMath::Fix64(7));
    b->SetActive(true);
    b->Split();
    flying.push_back(b);
  }
  for (Bullet* b : flying) b->Split();
  for (int i = 0; i < 30; ++i) duel.Turn();
  long long turns = 0, allocs = 0;
  int active = 0;
  for (const auto& b : cache.All()) active += b->Active() ? 1 : 0;
  for (auto _ : state) {
    const long long before = BenchAlloc::Count();
    duel.Turn();
    allocs += BenchAlloc::Count() - before;
    ++turns;
  }
  state.counters["bullets_at_start"] = active;
  Report(state, turns, allocs);
}
BENCHMARK(BM_CowboySplitStress)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
