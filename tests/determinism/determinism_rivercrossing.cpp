// Whole frog races against the computer frog, played live, replayed from the saved
// bytes and fed in catch-up chunks: the state hash every 300 turns and at the end,
// a digest of every turn's hash and the result. Every client must print the same
// lines.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "games/rivercrossing/World_RiverCrossing.h"
#include "lockstep/IHotFixEventSink.h"
#include "tests/determinism/GoldenPrinter.h"
#include "tests/rivercrossing/support/RiverCrossingMatch.h"
#include "tools/match/MatchContent.h"
#include "tools/match/MatchRun.h"

using namespace Corvane::RiverCrossing;

using namespace Determinism;
namespace T = Corvane::Testing;

namespace {

class ResultHost : public Corvane::IWorldHost {
 public:
  Corvane::GameOver_Data result;
  void SendEvent_ToHotFix(uint32_t eventId, const Corvane::GameOver_Data* data) override {
    if (eventId == Corvane::IHotFixEventSink::GameOver_Msg && data != nullptr) result = *data;
  }
};

void PrintRun(int seed, const char* run, const std::vector<uint64_t>& hashes) {
  Digest all;
  for (std::size_t turn = 0; turn < hashes.size(); ++turn) {
    all.Add(hashes[turn]);
    if (turn % 300 == 0 || turn + 1 == hashes.size())
      std::printf("seed %d %s turn %zu %016" PRIx64 "\n", seed, run, turn, hashes[turn]);
  }
  std::printf("seed %d %s turns %zu ", seed, run, hashes.size());
  PrintDigest("all", all);
}

}  // namespace

int main() {
  Corvane::RiverCrossing::World_RiverCrossing::Register();
  Corvane::Match::MatchContent content;
  int status = 0;
    // Scripts of ordinary holds, long holds (full jumps) and taps (shortest jumps); the
  // last race has two human frogs and no input: it runs to the clock.
  const struct {
    int seed;
    int holdScale;
    bool computer;
  } races[] = {{1, 1, true}, {-40213, 1, true}, {77, 1, true}, {2026, 2, true}, {9, 0, true}, {12, 1, false}};
  for (const auto& race : races) {
    ResultHost host;
    Corvane::Match::Options options;
    options.host = &host;
    const auto live = Corvane::Match::PlayOffline(
        T::RiverCrossingStart(race.seed, race.computer),
        race.computer ? T::RiverCrossingScript(race.seed, race.holdScale) : Corvane::Match::Script(), options);
    Corvane::ReplayData data;
    if (!live.loaded || !live.gameOver || !data.ParseFromString(live.replayBytes)) {
      std::printf("seed %d: the live race did not finish or save: %s\n", race.seed, live.failure.c_str());
      status = 1;
      continue;
    }
    std::printf("seed %d turns %u replay_frames %d result", race.seed, live.turns, data.list_frame_size());
    for (const auto& p : host.result.m_ls_gameoverplayerdata())
      std::printf(" %u:%d", p.id(), static_cast<int>(p.m_game_result()));
    std::printf("\n");
    PrintRun(race.seed, "live", live.hashes);
    const auto replay = Corvane::Match::PlayReplay(data);
    PrintRun(race.seed, "replay", replay.hashes);
    const auto caught = Corvane::Match::PlayCatchUp(data, {1, 13, 40, 2, 7});
    PrintRun(race.seed, "catchup", caught.hashes);
    if (replay.hashes != live.hashes || caught.hashes != live.hashes) {
      std::printf("seed %d: the replay or catch-up differs from the live race\n", race.seed);
      status = 1;
    }
  }
  return status;
}
