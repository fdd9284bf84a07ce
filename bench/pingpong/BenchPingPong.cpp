// The paddle ball's turns: a whole match of 5,400 turns of play with four balls in
// play, the main player dragging in every third frame, replayed from its bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/common/AllocCounter.h"
#include "games/pingpong/PingPong_Ball.h"
#include "games/pingpong/PingPong_Player.h"
#include "games/pingpong/PingPong_Rules.h"
#include "games/pingpong/World_PingPong.h"
#include "lockstep/ECommand.h"
#include "lockstep/ReplayPlayer.h"
#include "platform/host/present/Animator.h"
#include "tools/match/MatchContent.h"
#include "tools/run/PingPongRun.h"

using namespace Corvane::PingPong;

namespace {

using namespace Corvane;

constexpr uint32_t kOpening = 90;       // turns before play starts
constexpr uint32_t kPlayTurns = 5400;   // 180 s of play

ReplayData BenchReplay() {
  ReplayData replay;
  StartGame_Data start = Run::PingPongStart(20261229);
  // A skin without skeletons: the cats' animations (host stand-in objects made per
  // play) stay out of the measurement, as the silent host keeps sounds out.
  for (auto& p : *start.mutable_m_ls_gameplayerdata()) p.set_skin(999);
  *replay.mutable_m_startgame_data() = start;
  const uint32_t frames = kOpening + kPlayTurns + 1;
  replay.set_end_frameid(frames);
  for (uint32_t id = kOpening + 1; id <= frames; id += 3) {
    auto* frame = replay.add_list_frame();
    frame->set_frame_id(id);
    auto* cmd = frame->add_commands();
    cmd->set_command_type(id == kOpening + 1 ? EC_TouchDown : EC_TouchMove);
    cmd->set_command_sender(static_cast<int>(Run::kPingPongMainId));
    cmd->set_f_y(2.5f * std::sin(static_cast<float>(id) * 0.05f));
  }
  return replay;
}

// Nobody reaches ten goals, so the match runs its whole time.
void NoWinner(World_PingPong& world) {
  for (PingPong_Player* p : world.Ls_PingPongPlayer()) p->SetGoalNub(0);
}

void BM_MatchTurns(benchmark::State& state) {
  static Match::MatchContent content;
  Run::RegisterPingPong();
  const ReplayData replay = BenchReplay();
  long long allocs = 0;
  std::size_t inPlay = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto player = std::make_unique<ReplayPlayer>();
    player->SetWorldHost(&IWorldHost::Silent());  // the simulation alone is measured
    player->Init();
    player->Load(replay);
    auto& world = *dynamic_cast<World_PingPong*>(player->World());
    while (world.Wold_State() == EWold_State::E_Prepare) player->SetNextFrameTurn();
    // Four balls in play for the whole time: the two extra balls brought in now by
    // the time rule's own checks, one more, and the clock back at the full time.
    world.RTime()->SetCurTime(120.0f);
    world.RTime()->SetCurTime(80.0f);
    world.RTime()->SetCurTime(180.0f);
    world.BallMg()->Spawn();
    player->SetNextFrameTurn();  // the first turn of play fills the pools
    // The balls' animators keep an entry per trigger name from its first use on.
    for (const auto& ball : world.BallMg()->Balls())
      if (auto* animator = ball->Go()->GetTransform().Find("Sp_Ball")->GetGameObject().GetComponent<Host::Animator>())
        for (const char* trigger : {"scale_x", "scale_y"}) animator->SetTrigger(trigger);
    const long long before = BenchAlloc::Count();
    state.ResumeTiming();
    for (uint32_t i = 1; i < kPlayTurns - 1; ++i) {
      player->SetNextFrameTurn();
      NoWinner(world);
    }
    state.PauseTiming();
    allocs = BenchAlloc::Count() - before;
    inPlay = world.BallMg()->Ls_ActivePingPongBall().size();
    player->Shut();
    player.reset();
    state.ResumeTiming();
  }
  state.counters["turns"] = kPlayTurns - 2;
  state.counters["balls_in_play"] = static_cast<double>(inPlay);
  state.counters["allocs_per_turn"] = static_cast<double>(allocs) / (kPlayTurns - 2);
  // Seconds of match per second of computing.
  const double seconds = (kPlayTurns - 2) / 30.0;
  state.counters["x_real_time"] =
      benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchTurns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
