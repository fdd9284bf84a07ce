// The run tool: plays a whole match of a game headless against the computer and
// saves its replay, or replays a saved match, printing what happens and the result.
// Without a game it shows the framework core at work.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "lockstep/IHotFixEventSink.h"
#include "tools/match/MatchContent.h"
#include "tools/run/GameRuns.h"

namespace Corvane::Run {
namespace {

// Prints the game-over data the world hands to the hot-fix module.
class ResultHost : public IWorldHost {
 public:
  void SendEvent_ToHotFix(uint32_t eventId, const GameOver_Data* sender) override {
    // The sender is tested for null before its player list is read.
    if (eventId != IHotFixEventSink::GameOver_Msg || sender == nullptr) return;
    for (const auto& p : sender->m_ls_gameoverplayerdata()) std::printf("result: %s\n", p.ShortDebugString().c_str());
  }
};

// Matches the name exactly and gives null when there is none. The pointer stays good because
// GameRuns returns a static table.
const GameRun* FindGame(const std::string& name) {
  for (const auto& game : GameRuns())
    if (game.name == name) return &game;
  return nullptr;
}

// Plays one match and returns 0 only when it loaded, reached game over and recorded no failure. A
// match that stops without a game over gives 1.
int PlayGame(const GameRun& game, int seed, const std::string& savePath) {
  game.registerGame();
  Match::MatchContent content;
  ResultHost host;
  Match::Options options;
  // Only the address is stored, so host must outlive the call that plays the match.
  options.host = &host;
  options.onTurn = game.report;
  std::printf("%s: offline match, seed %d\n", game.name.c_str(), seed);
  const Match::Record record = Match::PlayOffline(game.start(seed), game.script(seed), options);
  if (!record.loaded) {
    std::fprintf(stderr, "the match did not load: %s\n", record.failure.c_str());
    return 1;
  }
  // With no hashes recorded the value printed is 0, since back() must not be called on an empty
  // list.
  std::printf("turns %u, game over %s, final hash %016llx\n", record.turns, record.gameOver ? "yes" : "no",
              static_cast<unsigned long long>(record.hashes.empty() ? 0 : record.hashes.back()));
  // The replay is saved before the result is judged, so a loaded match that failed or never ended
  // still leaves its file.
  if (!savePath.empty()) {
    std::ofstream out(savePath, std::ios::binary | std::ios::trunc);
    out << record.replayBytes;
    if (!out.flush()) {
      std::fprintf(stderr, "cannot write the replay to %s\n", savePath.c_str());
      return 1;
    }
    std::printf("replay saved to %s (%zu bytes)\n", savePath.c_str(), record.replayBytes.size());
  }
  return record.gameOver && record.failure.empty() ? 0 : 1;
}

// Picks the game from the replay itself, so the caller names none.
int PlayReplayFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ReplayData data;
  // The iterators read the buffer directly and leave the stream's state alone, so what shows here
  // is a file that could not be opened.
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  // Empty input is tested apart because protobuf can accept it as a message with default fields.
  if (bytes.empty() || !data.ParseFromString(bytes)) {
    std::fprintf(stderr, "%s is not a replay\n", path.c_str());
    return 1;
  }
  const int type = data.m_startgame_data().m_game_type();
  const GameRun* game = nullptr;
  // A start message is built with seed 0 just to read its game type, so a game's type must not
  // depend on the seed. If two games shared a type, the later one would win.
  for (const auto& g : GameRuns())
    if (g.start(0).m_game_type() == type) game = &g;
  if (game == nullptr) {
    std::fprintf(stderr, "%s: no game of type %d\n", path.c_str(), type);
    return 1;
  }
  game->registerGame();
  Match::MatchContent content;
  ResultHost host;
  Match::Options options;
  options.host = &host;
  options.onTurn = game->report;
  std::printf("%s: replay of %s, %u frames\n", game->name.c_str(), path.c_str(), data.end_frameid());
  const Match::Record record = Match::PlayReplay(data, options);
  if (!record.loaded) {
    std::fprintf(stderr, "the replay did not load: %s\n", record.failure.c_str());
    return 1;
  }
  std::printf("turns %u, game over %s, final hash %016llx\n", record.turns, record.gameOver ? "yes" : "no",
              static_cast<unsigned long long>(record.hashes.empty() ? 0 : record.hashes.back()));
  // Unlike PlayGame, a replay that ends without a game over still counts as a success.
  return record.failure.empty() ? 0 : 1;
}

}  // namespace
}  // namespace Corvane::Run

int main(int argc, char** argv) {
  using namespace Corvane::Run;
  CLI::App app{"Plays a whole match of a game headless against the computer, or replays a saved one."};
  // The first game of the table is the default, so without --demo the demo runs only when this
  // name ends up empty and no replay is given.
  std::string gameName = GameRuns().empty() ? "" : GameRuns().front().name;
  std::string names;
  for (const auto& g : GameRuns()) names += (names.empty() ? "" : ", ") + g.name;
  int seed = 1;
  std::string savePath, replayPath;
  bool demo = false;
  app.add_option("--game", gameName, "the game to play (" + names + ")");
  app.add_option("--seed", seed, "the match's seed");
  app.add_option("--save", savePath, "where to save the match's replay");
  app.add_option("--replay", replayPath, "replays a saved match instead of playing one");
  app.add_flag("--demo", demo, "shows the framework core at work instead");
  // Returns from main on --help or a bad option, before any game is registered.
  CLI11_PARSE(app, argc, argv);
  try {
    if (demo || (gameName.empty() && replayPath.empty())) return RunFrameworkDemo();
    // A replay takes precedence: --game, --seed and --save are then ignored.
    if (!replayPath.empty()) return PlayReplayFile(replayPath);
    const GameRun* game = FindGame(gameName);
    if (game == nullptr) {
      std::fprintf(stderr, "no game named %s (known: %s)\n", gameName.c_str(), names.c_str());
      // An unknown game gives 2, while errors while playing give 1.
      return 2;
    }
    return PlayGame(*game, seed, savePath);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
}
