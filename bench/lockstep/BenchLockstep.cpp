// The engine's hot paths: a whole match of turns, a full catch-up in one rendered
// frame, and the save and load of a long replay.
#include <benchmark/benchmark.h>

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

void RegisterBenchWorld() {
  GamePlayer::RegisterWorld(Testing::kTestWorldType, [] {
    Testing::TestWorldOptions options;
    options.movers = 100 - 3 - 2;  // with the three players, clock and trigger node: 100 nodes
    options.pulses = 64;
    // Staggered triggers of one period: one of the 64 fires and restarts in every turn.
    options.pulseBase = 1;
    options.pulseSpread = 64;
    options.pulseRepeat = 64;
    options.recordHashes = false;
    return std::make_unique<TestWorld>(options);
  });
}

void BM_MatchTurns(benchmark::State& state) {
  RegisterBenchWorld();
  const ReplayData replay = MatchReplay(kMatchTurns, 10);
  long long allocs = 0;
  std::size_t triggers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<ReplayPlayer>();
    player->SetWorldHost(&IWorldHost::Silent());  // the simulation alone is measured
    player->Init();
    player->Load(replay);
    player->SetNextFrameTurn();  // the first turn fills the pools
    const long long before = BenchAlloc::Count();
    state.ResumeTiming();
    for (uint32_t i = 1; i < kMatchTurns; ++i) player->SetNextFrameTurn();
    state.PauseTiming();
    allocs = BenchAlloc::Count() - before;
    auto& root = player->World()->World_TimeTrigger()->TimeTriggerRoot();
    triggers = root.ActiveCount() + root.PendingCount();
    player->Shut();
    player.reset();
    state.ResumeTiming();
  }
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

void BM_ReplayLoad9000(benchmark::State& state) {
  const std::string bytes = LongRecorder().SaveToReplayData().SerializeAsString();
  for (auto _ : state) {
    ReplayData data;
    data.ParseFromString(bytes);
    ReplayRecoder recorder;
    recorder.Init();
    recorder.LoadReplayData(data);
    benchmark::DoNotOptimize(recorder.End_FrameId());
  }
  state.counters["frames"] = 9000;
}
BENCHMARK(BM_ReplayLoad9000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
