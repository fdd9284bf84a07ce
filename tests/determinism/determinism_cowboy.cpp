// Whole gun duels of the sample content, each played live against the computer,
// replayed from its saved bytes and caught up in uneven chunks: the state hash every
// 150 turns and at the end, the result, and a digest of the hash of every turn.
// Every client must print the same lines.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "games/cowboy/CowboyScript.h"
#include "games/cowboy/World_Cowboy.h"
#include "tests/determinism/GoldenPrinter.h"
#include "tools/match/MatchContent.h"
#include "tools/match/MatchRun.h"

using namespace Corvane::Cowboy;

using namespace Determinism;
namespace C = Corvane;

namespace {

void PrintRun(int seed, const char* run, const std::vector<uint64_t>& hashes) {
  Digest all;
  for (std::size_t turn = 0; turn < hashes.size(); ++turn) {
    all.Add(hashes[turn]);
    if (turn % 150 == 0 || turn + 1 == hashes.size())
      std::printf("seed %d %s turn %zu %016" PRIx64 "\n", seed, run, turn, hashes[turn]);
  }
  std::printf("seed %d %s turns %zu ", seed, run, hashes.size());
  PrintDigest("all", all);
}

// The result the world reports at its game over.
class ResultHost : public C::IWorldHost {
 public:
  C::GameOver_Data last;
  void SendEvent_ToHotFix(uint32_t eventId, const C::GameOver_Data* data) override {
    if (eventId == 100 && data != nullptr) last = *data;
  }
};

}  // namespace

int main() {
  Corvane::Cowboy::RegisterCowboyWorlds();
  C::Match::MatchContent content;
  int status = 0;
  for (int seed : {3, -40017, 123456789}) {
    ResultHost host;
    C::Match::Options options;
    options.host = &host;
    const C::Match::Record live =
        C::Match::PlayOffline(C::CowboyScript::Start(seed), C::CowboyScript::MainPlayer(seed), options);
    C::ReplayData data;
    if (!live.loaded || !data.ParseFromString(live.replayBytes)) {
      std::printf("seed %d: the live match did not load or save\n", seed);
      status = 1;
      continue;
    }
    const C::Match::Record replay = C::Match::PlayReplay(data);
    const C::Match::Record caught = C::Match::PlayCatchUp(data, {1, 17, 3, 250});
    std::printf("seed %d end_frame %u game_over %d replay_frames %d\n", seed, data.end_frameid(), live.gameOver ? 1 : 0,
                data.list_frame_size());
    for (const auto& p : host.last.m_ls_gameoverplayerdata())
      std::printf("seed %d result %u %d\n", seed, p.id(), static_cast<int>(p.m_game_result()));
    PrintRun(seed, "live", live.hashes);
    PrintRun(seed, "replay", replay.hashes);
    PrintRun(seed, "catchup", caught.hashes);
    if (replay.hashes != live.hashes || caught.hashes != live.hashes) {
      std::printf("seed %d: the replay or the catch-up differs from the live match\n", seed);
      status = 1;
    }
  }
  return status;
}
