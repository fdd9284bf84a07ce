// The engine's hot paths: a whole match of turns, a full catch-up in one rendered
// frame, and the save and load of a long replay. Then how they scale: the cost of a
// turn against the world's node and trigger counts, replay save and load against the
// match's length, and the memory a match holds.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/common/AllocCounter.h"
#include "lockstep/ECommand.h"
#include "lockstep/IWorldHost.h"
#include "lockstep/ReplayPlayer.h"
#include "lockstep/ServerPlayer.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/lockstep/support/TestWorld.h"

namespace {

using namespace Corvane;
using Testing::TestWorld;

constexpr uint32_t kMatchTurns = 5400;  // 180 s at 30 turns per second
constexpr float kDt = 0.033333335f;

StartGame_Data Match() {
  StartGame_Data data;
  data.set_m_seed(20261229);
  data.set_m_game_type(Testing::kTestWorldType);
  for (auto [id, type] : {std::pair{1001u, GamePlayerData::Main_Player}, std::pair{1002u, GamePlayerData::Other_Player},
                          std::pair{1003u, GamePlayerData::AI_Player}}) {
    auto* p = data.add_m_ls_gameplayerdata();
    p->set_id(id);
    p->set_m_type(type);
  }
  return data;
}

// A replay of kMatchTurns frames with two commands in every tenth frame.
ReplayData MatchReplay(uint32_t frames, uint32_t every) {
  ReplayData replay;
  *replay.mutable_m_startgame_data() = Match();
  replay.set_end_frameid(frames);
  for (uint32_t id = every; id <= frames; id += every) {
    auto* frame = replay.add_list_frame();
    frame->set_frame_id(id);
    for (int k = 0; k < 2; ++k) {
      auto* cmd = frame->add_commands();
      cmd->set_command_type(k == 0 ? EC_KeyBoard_Down : EC_TouchMove);
      cmd->set_command_sender(k == 0 ? 1001 : 1002);
      cmd->set_f_x(id % 20 == 0 ? 98 : 97);
      cmd->set_f_y(static_cast<float>(id % 7));
    }
  }
  return replay;
}

// The world of `nodes` nodes (with the three players, the clock and the trigger node)
// and `triggers` self-restarting triggers, staggered over one period of 64 turns: a
// 64th of them fires and restarts in every turn.
void RegisterBenchWorld(int nodes = 100, int triggers = 64) {
  GamePlayer::RegisterWorld(Testing::kTestWorldType, [nodes, triggers] {
    Testing::TestWorldOptions options;
    options.movers = nodes - 3 - 2;
    options.pulses = triggers;
    options.pulseBase = 1;
    options.pulseSpread = 64;
    options.pulseRepeat = 64;
    options.recordHashes = false;
    return std::make_unique<TestWorld>(options);
  });
}

// Bytes of heap in use now, every allocation of the process counted (glibc's count).
double HeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

// The process's resident set now, from /proc/self/statm.
double ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// A replay player loaded with `replay` and past its first turn, which fills the pools.
std::unique_ptr<ReplayPlayer> StartedPlayer(const ReplayData& replay) {
  auto player = std::make_unique<ReplayPlayer>();
  player->SetWorldHost(&IWorldHost::Silent());  // the simulation alone is measured
  player->Init();
  player->Load(replay);
  player->SetNextFrameTurn();
  return player;
}

std::size_t TriggersHeld(ReplayPlayer& player) {
  auto& root = player.World()->World_TimeTrigger()->TimeTriggerRoot();
  return root.ActiveCount() + root.PendingCount();
}

// Times the turns after the first of a started replay, each iteration on a fresh
// player; gives the heap allocations of the last iteration's turns and the
// triggers its world held at the end.
struct TurnsRun {
  long long allocs = 0;
  std::size_t triggers = 0;
};
TurnsRun TimeTurns(benchmark::State& state, const ReplayData& replay, uint32_t turns) {
  TurnsRun run;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = StartedPlayer(replay);
    const long long before = BenchAlloc::Count();
    state.ResumeTiming();
    for (uint32_t i = 1; i < turns; ++i) player->SetNextFrameTurn();
    state.PauseTiming();
    run.allocs = BenchAlloc::Count() - before;
    run.triggers = TriggersHeld(*player);
    player->Shut();
    player.reset();
    state.ResumeTiming();
  }
  return run;
}

void BM_MatchTurns(benchmark::State& state) {
  RegisterBenchWorld();
  const ReplayData replay = MatchReplay(kMatchTurns, 10);
  const auto [allocs, triggers] = TimeTurns(state, replay, kMatchTurns);
  state.counters["turns"] = kMatchTurns;
  state.counters["allocs_per_turn"] = static_cast<double>(allocs) / (kMatchTurns - 1);
  state.counters["active_triggers"] = static_cast<double>(triggers);
  // Seconds of match per second of computing: 180 s over the time of one match.
  state.counters["x_real_time"] =
      benchmark::Counter(180.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchTurns)->Unit(benchmark::kMillisecond);

void BM_FullCatchUp(benchmark::State& state) {
  RegisterBenchWorld();
  const ReplayData replay = MatchReplay(kMatchTurns, 10);
  for (auto _ : state) {
    state.PauseTiming();
    Testing::FakeKcpPeer peer;
    auto player = std::make_unique<ServerPlayer>(&peer);
    player->SetWorldHost(&IWorldHost::Silent());  // the simulation alone is measured
    player->Init();
    player->Load(replay.m_startgame_data());
    player->Play();
    int next = 0;
    for (uint32_t id = 1; id <= kMatchTurns; ++id) {
      if (next < replay.list_frame_size() && replay.list_frame(next).frame_id() == id)
        player->PlayerRecoder()->PushBackFrame(std::make_unique<Frame>(replay.list_frame(next++)));
      else
        player->PlayerRecoder()->PushBackFrame(FrameRecoder::CreateFrame(id));
    }
    state.ResumeTiming();
    player->Update(kDt, kDt);  // one rendered frame
    state.PauseTiming();
    if (player->FrameCount() != kMatchTurns) state.SkipWithError("catch-up incomplete");
    player->Shut();
    player.reset();
    state.ResumeTiming();
  }
  state.counters["pending_frames"] = kMatchTurns;
}
BENCHMARK(BM_FullCatchUp)->Unit(benchmark::kMillisecond);

PlayerRecoder& LongRecorder() {
  static PlayerRecoder recorder = [] {
    PlayerRecoder r;
    r.Init();
    r.Load(Match());
    const ReplayData replay = MatchReplay(9000, 1);
    r.LoadReplayData(replay);
    return r;
  }();
  return recorder;
}

void BM_ReplaySave9000(benchmark::State& state) {
  PlayerRecoder& recorder = LongRecorder();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = recorder.SaveToReplayData().SerializeAsString();
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["frames"] = 9000;
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReplaySave9000)->Unit(benchmark::kMillisecond);

// What a replay load costs: the parse of the encoded replay and the recorder's load
// (and its release); gives the loaded end frame.
uint32_t LoadReplay(const std::string& bytes) {
  ReplayData data;
  data.ParseFromString(bytes);
  ReplayRecoder recorder;
  recorder.Init();
  recorder.LoadReplayData(data);
  return recorder.End_FrameId();
}

void BM_ReplayLoad9000(benchmark::State& state) {
  const std::string bytes = LongRecorder().SaveToReplayData().SerializeAsString();
  for (auto _ : state) benchmark::DoNotOptimize(LoadReplay(bytes));
  state.counters["frames"] = 9000;
}
BENCHMARK(BM_ReplayLoad9000)->Unit(benchmark::kMillisecond);

// ---- Scaling ----------------------------------------------------------------------

constexpr uint32_t kScalingTurns = 900;  // 30 s: enough turns for every trigger to fire

// The cost of one turn against the nodes and the triggers the world holds.
void BM_TurnScaling(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0)), triggers = static_cast<int>(state.range(1));
  RegisterBenchWorld(nodes, triggers);
  const ReplayData replay = MatchReplay(kScalingTurns, 10);
  const auto [allocs, held] = TimeTurns(state, replay, kScalingTurns);
  state.counters["nodes"] = nodes;
  state.counters["active_triggers"] = static_cast<double>(held);
  state.counters["allocs_per_turn"] = static_cast<double>(allocs) / (kScalingTurns - 1);
  // Time per turn (the benchmark's own time is that of kScalingTurns - 1 turns).
  state.counters["per_turn"] = benchmark::Counter(static_cast<double>(state.iterations()) * (kScalingTurns - 1),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TurnScaling)
    ->ArgNames({"nodes", "triggers"})
    ->ArgsProduct({{100, 1000, 10000}, {64, 640, 6400}})
    ->Unit(benchmark::kMillisecond);

// Replay frames of a match of the given minutes at 30 frames a second, two commands in
// every frame (as the long replay above).
uint32_t FramesOf(benchmark::State& state) { return static_cast<uint32_t>(state.range(0)) * 60 * 30; }

PlayerRecoder LoadedRecorder(uint32_t frames) {
  PlayerRecoder r;
  r.Init();
  r.Load(Match());
  r.LoadReplayData(MatchReplay(frames, 1));
  return r;
}

void BM_ReplaySaveScaling(benchmark::State& state) {
  const uint32_t frames = FramesOf(state);
  const PlayerRecoder recorder = LoadedRecorder(frames);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = recorder.SaveToReplayData().SerializeAsString();
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["frames"] = frames;
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * frames,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplaySaveScaling)->ArgName("minutes")->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

// Parse and load; "held_bytes" is the heap a loaded recorder keeps.
void BM_ReplayLoadScaling(benchmark::State& state) {
  const uint32_t frames = FramesOf(state);
  const std::string bytes = LoadedRecorder(frames).SaveToReplayData().SerializeAsString();
  for (auto _ : state) benchmark::DoNotOptimize(LoadReplay(bytes));
  double held = 0;
  {
    ReplayData data;
    data.ParseFromString(bytes);
    const double before = HeapBytes();
    ReplayRecoder recorder;
    recorder.Init();
    recorder.LoadReplayData(data);
    held = HeapBytes() - before;
  }
  state.counters["frames"] = frames;
  state.counters["held_bytes"] = held;
  state.counters["per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * frames,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReplayLoadScaling)->ArgName("minutes")->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

// The memory of a 3-minute match (no timing: one run). Heap bytes in use after the
// world is loaded and at the most seen at any turn, both above what the process held
// before the player was made, and the whole process's resident set at the match's
// end (which includes what earlier benchmarks left to the allocator).
void BM_MatchMemory(benchmark::State& state) {
  const int nodes = static_cast<int>(state.range(0));
  RegisterBenchWorld(nodes, 64);
  const ReplayData replay = MatchReplay(kMatchTurns, 10);
  double afterLoad = 0, peak = 0, resident = 0;
  for (auto _ : state) {
    const double base = HeapBytes();
    auto player = StartedPlayer(replay);
    afterLoad = HeapBytes() - base;
    peak = afterLoad;
    for (uint32_t i = 1; i < kMatchTurns; ++i) {
      player->SetNextFrameTurn();
      peak = std::max(peak, HeapBytes() - base);
    }
    resident = ResidentBytes();
    player->Shut();
  }
  state.counters["nodes"] = nodes;
  state.counters["heap_after_load"] = benchmark::Counter(afterLoad, benchmark::Counter::kDefaults,
                                                         benchmark::Counter::kIs1024);
  state.counters["heap_peak"] = benchmark::Counter(peak, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
  state.counters["process_rss"] =
      benchmark::Counter(resident, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}
BENCHMARK(BM_MatchMemory)->ArgName("nodes")->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
