/*
 * Plays a match offline, from a replay, or as an online player fed in chunks, and fills a Record
 * so that the runs can be compared turn by turn. In each case a RunFollower wires the player
 * before Init and Load, notes turns and hashes through the turn observer, and copies the outcome
 * at the end. The loops advance the player by explicit updates with a fixed time step. A failed
 * load skips the playing but still finishes and shuts the player.
 */
#include "tools/match/MatchRun.h"

#include <memory>

#include "lockstep/FrameRecoder.h"
#include "lockstep/ServerPlayer.h"

namespace Corvane::Match {
namespace {

constexpr float kTurn = 1.0f / 30.0f;

// The run's host: everything goes on to the caller's host; the game over is noted.
class ObservingHost : public IWorldHost {
 public:
  explicit ObservingHost(IWorldHost& inner) : m_Inner(inner) {}
  bool gameOver = false;

  void PlayBkMusic(int id, bool loop) override { m_Inner.PlayBkMusic(id, loop); }
  void PlayBkOneShot(int id) override { m_Inner.PlayBkOneShot(id); }
  void SetBkPitch(float pitch) override { m_Inner.SetBkPitch(pitch); }
  ISoundChannel* PlayOneShot(int id) override { return m_Inner.PlayOneShot(id); }
  void PlayPtcEft(int id, Host::Vector3 at, std::optional<Host::Quaternion> rotation) override {
    m_Inner.PlayPtcEft(id, at, rotation);
  }
  void PlayAnimEft(int id, Host::Vector3 at, std::string_view animation,
                   std::optional<Host::Quaternion> rotation) override {
    m_Inner.PlayAnimEft(id, at, animation, rotation);
  }
  void LoadEftPool(int anim, int audio) override { m_Inner.LoadEftPool(anim, audio); }
  void Vibrate() override { m_Inner.Vibrate(); }
  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) override {
    if (eventId == IHotFixEventSink::GameOver_Msg) gameOver = true;
    m_Inner.SendEvent_ToHotFix(eventId, sender);
  }

 private:
  IWorldHost& m_Inner;
};

// Sends go nowhere; the link is always up.
class NullPeer : public IKcpCommandPeer {
 public:
  void KcpSend(MsgBase::Handle) override {}
  bool IsChannelConnected() const override { return true; }
};

// Wires a player for a run and follows its turns.
class RunFollower {
 public:
  // The player is given a pointer to m_Host and an observer that captures this follower and the
  // options by address, so neither may move or go away while the player can still take turns.
  RunFollower(GamePlayer& player, const Options& options, Record& record)
      : m_Host(*options.host), m_Record(record) {
    player.SetWorldHost(&m_Host);
    player.SetWorldWindows(options.windows);
    player.SetTurnObserver([this, &options](WorldBase& world, uint32_t turn) {
      m_Record.turns = turn;
      if (options.hashTurns) m_Record.hashes.push_back(world.StateHash());
      if (options.onTurn) options.onTurn(world, turn);
    });
  }
  void Loaded(GamePlayer& player, bool loaded, const Options& options) {
    m_Record.loaded = loaded;
    if (!loaded) {
      m_Record.failure = player.Failure();
      return;
    }
    // With hashing on, this is entry 0 of the hashes, so entry n holds the state after the n-th
    // turn.
    if (options.hashTurns) m_Record.hashes.push_back(player.World()->StateHash());
  }
  void Finish(GamePlayer& player) {
    m_Record.gameOver = m_Host.gameOver;
    // A load failure noted earlier is kept; the field is filled here only while it is still empty.
    if (m_Record.failure.empty()) m_Record.failure = player.Failure();
  }
  bool GameOver() const { return m_Host.gameOver; }

 private:
  ObservingHost m_Host;
  Record& m_Record;
};

}  // namespace

// Rebuilds the gap-free sequence from a replay that may leave frames out. The listed frames must
// be in ascending id order, since next moves on only at a match: with end_frameid 4 and frames 2
// and 3 listed, ids 1 and 4 come from CreateFrame.
std::vector<std::unique_ptr<Frame>> ServerFrames(const ReplayData& replay) {
  std::vector<std::unique_ptr<Frame>> frames;
  int next = 0;
  for (uint32_t id = 1; id <= replay.end_frameid(); ++id) {
    if (next < replay.list_frame_size() && replay.list_frame(next).frame_id() == id) {
      frames.push_back(std::make_unique<Frame>(replay.list_frame(next++)));
    } else {
      frames.push_back(FrameRecoder::CreateFrame(id));
    }
  }
  return frames;
}

Record PlayOffline(const StartGame_Data& start, const Script& script, const Options& options) {
  Record record;
  AlonePlayer player;
  RunFollower follower(player, options, record);
  player.Init();
  follower.Loaded(player, player.Load(start), options);
  if (record.loaded) {
    player.Play();
    // Ends at the game over, at a failure or after maxFrames, whichever is first. The script runs
    // before the update, so its commands are already sent when that update starts.
    for (uint32_t frame = 0; frame < options.maxFrames && !follower.GameOver() && player.Failure().empty(); ++frame) {
      if (script) script(frame, player);
      player.Update(options.frameSeconds, options.frameSeconds);
    }
    record.replayBytes = player.PlayerRecoder()->SaveToReplayData().SerializeAsString();
  }
  follower.Finish(player);
  // The follower is the later local and is destroyed first, so the player is shut while the host
  // and observer it was given are still alive.
  player.Shut();
  return record;
}

Record PlayReplay(const ReplayData& replay, const Options& options) {
  Record record;
  ReplayPlayer player;
  RunFollower follower(player, options, record);
  player.Init();
  follower.Loaded(player, player.Load(replay), options);
  if (record.loaded) {
    player.Play();
    // One turn per update, and a turn's worth of updates past the end to stop.
    for (uint32_t n = 0; !player.IsStop() && n <= replay.end_frameid() + 1; ++n) player.Update(kTurn, kTurn);
  }
  follower.Finish(player);
  player.Shut();
  return record;
}

Record PlayCatchUp(const ReplayData& replay, const std::vector<int>& chunks, const Options& options) {
  Record record;
  NullPeer peer;
  ServerPlayer player(&peer);
  RunFollower follower(player, options, record);
  player.Init();
  follower.Loaded(player, player.Load(replay.m_startgame_data()), options);
  if (record.loaded && !chunks.empty()) {
    player.Play();
    auto frames = ServerFrames(replay);
    std::size_t next = 0;
    for (std::size_t i = 0; next < frames.size() && player.Failure().empty(); ++i) {
      // Sizes are cycled and the last chunk is cut short: 8 frames with sizes 1 and 5 go in as 1,
      // 5, 1 and 1. The loop needs a positive size among them to advance.
      const int chunk = chunks[i % chunks.size()];
      for (int k = 0; k < chunk && next < frames.size(); ++k)
        player.PlayerRecoder()->PushBackFrame(std::move(frames[next++]));
      player.Update(kTurn, kTurn);
    }
    // Frames can be queued but not yet turned at this point, so up to 40 further updates let the
    // player reach the replay's end.
    for (int i = 0; i < 40 && player.FrameCount() < replay.end_frameid(); ++i) player.Update(kTurn, kTurn);
  }
  follower.Finish(player);
  player.Shut();
  return record;
}

}  // namespace Corvane::Match
