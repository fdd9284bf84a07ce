/*
 * Checks that a player which has already played one match can load another and play it exactly as
 * a new player would. Every kind of player is described by functions to make, load and drive it,
 * so one test body serves them all. The expected result comes from a fresh player given only the
 * second match, and the comparison uses the turn count and the test world's hash of every turn.
 * Matches for the replay and server kinds are recorded on the spot by a live run with the same
 * seed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lockstep/AlonePlayer.h"
#include "lockstep/CommandCommon.h"
#include "lockstep/ECommand.h"
#include "lockstep/ReplayPlayer.h"
#include "lockstep/ServerPlayer.h"
#include "tests/lockstep/support/Doubles.h"
#include "tests/lockstep/support/TestMatch.h"
#include "tests/lockstep/support/TestWorld.h"

namespace Corvane {
namespace {

using Testing::kTurnSeconds;
using Testing::TestWorld;

// Plays a whole live match on every call and parses the replay bytes it leaves.
ReplayData ReplayOf(int seed) {
  ReplayData data;
  data.ParseFromString(Testing::PlayLive(seed).replayBytes);
  return data;
}

// One kind of player: how it is made, loaded with a seed's match and driven.
struct PlayerKind {
  const char* name;
  std::function<std::unique_ptr<GamePlayer>()> make;
  std::function<bool(GamePlayer&, int seed)> load;
  // Turns the loaded match for a number of rendered frames.
  std::function<void(GamePlayer&, int updates)> drive;
};

// Sends a touch in frames 4, 13, 22 and so on; in frame 4 its values are 1 and -2. It is sent
// before Update, so it can enter the frame closed in the same step.
void DriveWithTouches(GamePlayer& player, int updates) {
  player.Play();
  for (int frame = 0; frame < updates; ++frame) {
    if (frame % 9 == 4) {
      PooledCommand touch = CommandCommon::CreateCommand(EC_TouchMove, 1002);
      CommandCommon::SetValues(*touch, frame * 0.25f, -frame * 0.5f, 0);
      player.SendCommand(*touch);
    }
    player.Update(kTurnSeconds, kTurnSeconds);
  }
}

std::vector<PlayerKind> Kinds() {
  // Static because the lambda that uses it is called after this function has returned.
  static Testing::FakeKcpPeer peer;
  return {
      {"Alone", [] { return std::make_unique<AlonePlayer>(); },
       [](GamePlayer& p, int seed) { return p.Load(Testing::TestMatchStart(seed)); }, DriveWithTouches},
      {"Replay", [] { return std::make_unique<ReplayPlayer>(); },
       [](GamePlayer& p, int seed) { return static_cast<ReplayPlayer&>(p).Load(ReplayOf(seed)); },
       [](GamePlayer& p, int updates) {
         p.Play();
         for (int i = 0; i < updates; ++i) p.Update(kTurnSeconds, kTurnSeconds);
       }},
      // The server's frames are a recorded match's, all there before the first turn.
      {"Server", [] { return std::make_unique<ServerPlayer>(&peer); },
       [](GamePlayer& p, int seed) {
         const ReplayData replay = ReplayOf(seed);
         // Load must come before the pushes, since the frames belong to the recorder of the match
         // just loaded.
         if (!p.Load(replay.m_startgame_data())) return false;
         for (const auto& frame : replay.list_frame()) p.PlayerRecoder()->PushBackFrame(std::make_unique<Frame>(frame));
         // An empty frame with the end id, so that the turns after the last recorded command are
         // played too.
         auto last = std::make_unique<Frame>();
         last->set_frame_id(replay.end_frameid());
         p.PlayerRecoder()->PushBackFrame(std::move(last));
         return true;
       },
       [](GamePlayer& p, int updates) {
         p.Play();
         for (int i = 0; i < updates; ++i) p.Update(kTurnSeconds, kTurnSeconds);
       }},
  };
}

// The silent host is set before Init, and loading is left to the caller.
std::unique_ptr<GamePlayer> MadePlayer(const PlayerKind& kind) {
  auto player = kind.make();
  player->SetWorldHost(&IWorldHost::Silent());
  player->Init();
  return player;
}

// Needs a loaded player, since the world is dereferenced and taken to be a TestWorld. Returns a
// copy, which stays valid after the player is shut.
std::vector<uint64_t> Hashes(GamePlayer& player) { return static_cast<TestWorld&>(*player.World()).TurnHashes(); }

TEST(PlayerReloadTest, ASecondLoadReplacesTheMatchAndPlaysItAsAFreshPlayerWould) {
  Testing::RegisterTestWorld();
  // Two different seeds, so that state left from the first match would show in the hashes of the
  // second.
  constexpr int kFirstSeed = 11, kSecondSeed = 23, kFirstUpdates = 40, kSecondUpdates = 120;
  for (const PlayerKind& kind : Kinds()) {
    auto fresh = MadePlayer(kind);
    ASSERT_TRUE(kind.load(*fresh, kSecondSeed)) << kind.name;
    kind.drive(*fresh, kSecondUpdates);
    const std::vector<uint64_t> expected = Hashes(*fresh);
    const uint32_t expectedCount = fresh->FrameCount();
    fresh->Shut();
    // Without a turn played, the comparisons below could pass on empty results.
    ASSERT_GT(expectedCount, 0u) << kind.name;

    // Loading again must work both on a player still holding its first match and on one shut
    // before.
    for (bool shutBetween : {false, true}) {
      SCOPED_TRACE(std::string(kind.name) + (shutBetween ? ", shut between" : ", no shut between"));
      auto player = MadePlayer(kind);
      ASSERT_TRUE(kind.load(*player, kFirstSeed));
      kind.drive(*player, kFirstUpdates);
      ASSERT_GT(player->FrameCount(), 0u);
      if (shutBetween) player->Shut();

      ASSERT_TRUE(kind.load(*player, kSecondSeed));
      // The new match starts from zero and stopped, even though the player was running before; the
      // drive functions call Play themselves.
      EXPECT_EQ(player->FrameCount(), 0u);
      EXPECT_TRUE(player->IsStop());
      EXPECT_TRUE(player->Failure().empty()) << player->Failure();
      kind.drive(*player, kSecondUpdates);
      EXPECT_EQ(player->FrameCount(), expectedCount);
      EXPECT_EQ(Hashes(*player), expected);
      player->Shut();
    }
  }
}

}  // namespace
}  // namespace Corvane
