// Whole cat brawls against three computer cats and the mouse, played live by the run
// tool's scripted main player, replayed from their saved bytes and caught up in
// chunks: the state hash every 300 turns and at the end, and a digest of the hash
// of every turn, for each run. Every client must print the same lines.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tests/determinism/GoldenPrinter.h"
#include "tools/match/MatchContent.h"
#include "tools/match/MatchRun.h"
#include "tools/run/GameRuns.h"


using namespace Determinism;

namespace {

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
  const Corvane::Run::GameRun game = Corvane::Run::PellocRun();
  game.registerGame();
  Corvane::Match::MatchContent content;
  int status = 0;
  for (int seed : {-98765, 3, 17, 2024}) {
    const auto live = Corvane::Match::PlayOffline(game.start(seed), game.script(seed));
    Corvane::ReplayData data;
    if (!live.loaded || !live.gameOver || !data.ParseFromString(live.replayBytes)) {
      std::printf("seed %d: the live match did not load, end or save: %s\n", seed, live.failure.c_str());
      status = 1;
      continue;
    }
    const auto replay = Corvane::Match::PlayReplay(data);
    const auto caught = Corvane::Match::PlayCatchUp(data, {7, 1, 23});
    std::printf("seed %d end_frame %u replay_frames %d\n", seed, data.end_frameid(), data.list_frame_size());
    PrintRun(seed, "live", live.hashes);
    PrintRun(seed, "replay", replay.hashes);
    PrintRun(seed, "catchup", caught.hashes);
    if (replay.hashes != live.hashes || caught.hashes != live.hashes) {
      std::printf("seed %d: the replay or catch-up differs from the live match\n", seed);
      status = 1;
    }
  }
  return status;
}
