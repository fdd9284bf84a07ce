// Any bytes as saved replay data: they parse or not; a parsed replay loads into the
// replay recorder as frames in ascending order, none beyond the end id and each
// with commands, that the turns find by id and that save and load again unchanged.
// Then it plays (at most 300 turns) in the test world, twice, to the same state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "fuzz/FuzzCheck.h"
#include "lockstep/FrameRecoder.h"
#include "lockstep/ReplayPlayer.h"
#include "tests/lockstep/support/TestWorld.h"

using namespace Corvane;

namespace {

void CheckRecorder(ReplayRecoder& recorder, const ReplayData& data) {
  const auto& frames = recorder.List_Frame();
  FUZZ_CHECK(recorder.End_FrameId() == data.end_frameid());
  FUZZ_CHECK(frames.size() <= static_cast<std::size_t>(data.list_frame_size()));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    FUZZ_CHECK(frames[i]->commands_size() > 0 && frames[i]->frame_id() <= recorder.End_FrameId());
    if (i > 0) FUZZ_CHECK(frames[i - 1]->frame_id() < frames[i]->frame_id());
  }
  // Turns ask for ascending ids; a second pass starts over.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& f : frames) FUZZ_CHECK(recorder.GetFrameById(f->frame_id()) == f.get());
}

std::uint64_t Play(const ReplayData& data) {
  ReplayPlayer replay;
  replay.Init();
  if (!replay.Load(data)) return 0;
  replay.Play();
  const std::uint32_t turns = std::min<std::uint32_t>(data.end_frameid(), 300);
  for (std::uint32_t i = 0; i < turns && !replay.IsStop(); ++i) replay.SetNextFrameTurn();
  // Every turn is made, unless one fails (and says why).
  FUZZ_CHECK(replay.FrameCount() == turns || !replay.Failure().empty());
  return static_cast<Testing::TestWorld&>(*replay.World()).StateHash() ^ replay.FrameCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ReplayData replay;
  if (!replay.ParseFromArray(data, static_cast<int>(size))) return 0;

  ReplayRecoder recorder;
  recorder.LoadReplayData(replay);
  CheckRecorder(recorder, replay);
  const ReplayData saved = recorder.SaveToReplayData();
  ReplayRecoder again;
  again.LoadReplayData(saved);
  FUZZ_CHECK(again.List_Frame().size() == recorder.List_Frame().size());
  for (std::size_t i = 0; i < again.List_Frame().size(); ++i)
    FUZZ_CHECK(again.List_Frame()[i]->SerializeAsString() == recorder.List_Frame()[i]->SerializeAsString());

  // Played in the test world whatever the game type; players and commands are the
  // replay's.
  static const bool registered = [] {
    GamePlayer::RegisterWorld(Testing::kTestWorldType, [] {
      Testing::TestWorldOptions options;
      options.movers = 2;
      options.recordHashes = false;
      return std::make_unique<Testing::TestWorld>(options);
    });
    return true;
  }();
  (void)registered;
  if (replay.m_startgame_data().m_ls_gameplayerdata_size() > 16) return 0;
  replay.mutable_m_startgame_data()->set_m_game_type(Testing::kTestWorldType);
  FUZZ_CHECK(Play(replay) == Play(replay));
  return 0;
}
