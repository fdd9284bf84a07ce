// Whole paddle-ball matches of the scripted main player against the computer paddle,
// played live, replayed from their saved bytes and caught up from the frame server's
// frames: the state hash every 300 turns and at the end, a digest of every turn's
// hash and the result, for each run. Every client must print the same lines.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "games/pingpong/World_PingPong.h"
#include "tests/determinism/GoldenPrinter.h"
#include "tools/match/MatchContent.h"
#include "tools/run/PingPongRun.h"

using namespace Corvane::PingPong;

using namespace Determinism;
namespace M = Corvane::Match;

namespace {

void PrintRun(int seed, const char* run, const M::Record& record) {
  Digest all;
  for (std::size_t turn = 0; turn < record.hashes.size(); ++turn) {
    all.Add(record.hashes[turn]);
    if (turn % 300 == 0 || turn + 1 == record.hashes.size())
      std::printf("seed %d %s turn %zu %016" PRIx64 "\n", seed, run, turn, record.hashes[turn]);
  }
  std::printf("seed %d %s turns %zu game_over %d ", seed, run, record.hashes.size(), record.gameOver ? 1 : 0);
  PrintDigest("all", all);
}

}  // namespace

int main() {
  M::MatchContent content;
  Corvane::Run::RegisterPingPong();
  int status = 0;
  // Seed 21 plays past the first extra ball; seed 7 lists the computer first.
  for (int seed : {-123456, 7, 21, 31}) {
    std::string events;
    M::Options options;
    options.onTurn = Corvane::Run::PingPongReport(&events);
    const M::Record live =
        M::PlayOffline(Corvane::Run::PingPongStart(seed, seed == 7), Corvane::Run::PingPongScript(seed), options);
    Corvane::ReplayData data;
    if (!live.loaded || !data.ParseFromString(live.replayBytes)) {
      std::printf("seed %d: the live match did not load or save\n", seed);
      status = 1;
      continue;
    }
    std::fputs(events.c_str(), stdout);
    const M::Record replay = M::PlayReplay(data);
    const M::Record caught = M::PlayCatchUp(data, {12, 6, 17, 1, 25, 2});
    std::printf("seed %d end_frame %u replay_frames %d replay_bytes %zu\n", seed, data.end_frameid(),
                data.list_frame_size(), live.replayBytes.size());
    PrintRun(seed, "live", live);
    PrintRun(seed, "replay", replay);
    PrintRun(seed, "catchup", caught);
    if (replay.hashes != live.hashes || caught.hashes != live.hashes) {
      std::printf("seed %d: a replay differs from the live match\n", seed);
      status = 1;
    }
  }
  return status;
}
