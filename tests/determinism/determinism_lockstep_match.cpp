// A whole match of the lockstep engine's test world, played live and replayed from its
// saved bytes: the state hash every 30 turns and at the end, and a digest of the hash
// of every turn, for each run. Every client must print the same lines.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "tests/determinism/GoldenPrinter.h"
#include "tests/lockstep/support/TestMatch.h"

using namespace Determinism;
namespace T = Corvane::Testing;

namespace {

void PrintRun(int seed, const char* run, const std::vector<uint64_t>& hashes) {
  Digest all;
  for (std::size_t turn = 0; turn < hashes.size(); ++turn) {
    all.Add(hashes[turn]);
    if (turn % 30 == 0 || turn + 1 == hashes.size())
      std::printf("seed %d %s turn %zu %016" PRIx64 "\n", seed, run, turn, hashes[turn]);
  }
  std::printf("seed %d %s turns %zu ", seed, run, hashes.size());
  PrintDigest("all", all);
}

}  // namespace

int main() {
  T::RegisterTestWorld();
  int status = 0;
  for (int seed : {-123456, 77, 5}) {
    const T::LiveRun live = T::PlayLive(seed);
    Corvane::ReplayData data;
    if (!live.loaded || !data.ParseFromString(live.replayBytes)) {
      std::printf("seed %d: the live match did not load or save\n", seed);
      status = 1;
      continue;
    }
    const T::ReplayRun replay = T::PlayReplay(data);
    std::printf("seed %d end_frame %u game_over %d replay_frames %d replay_bytes %zu\n", seed, live.endFrame,
                live.gameOverEvents, data.list_frame_size(), live.replayBytes.size());
    PrintRun(seed, "live", live.hashes);
    PrintRun(seed, "replay", replay.hashes);
    if (!replay.loaded || replay.hashes != live.hashes || replay.frameCount != live.endFrame) {
      std::printf("seed %d: the replay differs from the live match\n", seed);
      status = 1;
    }
  }
  return status;
}
