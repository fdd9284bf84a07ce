/*
 * Plays one match of a registered game through the app's own start-up and gathers the outcome in a
 * ClientResult. RunClient checks the options, settles on servers and settings, then wires an
 * engine, loads the logo scene and steps frames until the match ends, start-up fails or time runs
 * out. Online a HotFixRoad follows the match, offline an OfflineMatch; exactly one of them exists
 * in a run. The outcome is read before the engine quits, and the lobby's records after the engine
 * is gone, which is why the servers outlive it.
 */
#include "tools/client/ClientRoad.h"

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/EntrySettings.h"
#include "app/GameMainEntry.h"
#include "app/GameMainEntryComponent.h"
#include "app/LogoStart.h"
#include "app/ProcedureManager.h"
#include "app/Procedure_Setting.h"
#include "platform/host/assets/Resources.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/FrameDriver.h"
#include "platform/host/scene/GameObject.h"
#include "tools/client/ClientWiring.h"
#include "tools/client/HotFixRoad.h"
#include "tools/client/LoopbackServers.h"
#include "tools/client/OfflineMatch.h"

namespace Corvane::Client {

namespace {

// The engine's step and the pacing both use this value; they must agree for game time to run at
// the wanted speed.
constexpr float kFrameSeconds = 1.0f / 30.0f;

// The result points into the caller's vector and is null when no name matches.
const GameRegistration* Find(const std::vector<GameRegistration>& games, const std::string& name) {
  for (const auto& g : games)
    if (g.name == name) return &g;
  return nullptr;
}

std::filesystem::path FreshFolder() {
  std::random_device rd;
  auto folder = std::filesystem::temp_directory_path() / ("corvane-client-" + std::to_string(rd()));
  std::filesystem::create_directories(folder);
  return folder;
}

// The two scenes of the app: "Logo" with its scripts, and "1" with the entry
// component, whose settings are set while its object is still inactive.
void RegisterScenes(Host::SceneGraph& graph, const GameMain::EntrySettings& settings) {
  graph.RegisterScene(GameMain::LogoStart::LogoScene, [](Host::Scene&) {
    Host::GameObject& logo = Host::GameObject::Create("LogoStart");
    logo.AddComponent<GameMain::LogoStart>();
    logo.AddComponent<GameMain::GameMainEntryComponent2>();
  });
  // The settings are captured by value, since this scene is loaded later than the logo scene, when
  // the parameter's reference may no longer be relied on.
  graph.RegisterScene(GameMain::LogoStart::MainScene, [settings](Host::Scene&) {
    Host::GameObject& entry = Host::GameObject::Create("GameMainEntry");
    entry.SetActive(false);
    entry.AddComponent<GameMain::GameMainEntryComponent>().SetSettings(settings);
    entry.SetActive(true);
  });
}

std::string Describe(const GameOver_Data& data) {
  std::string text;
  for (const auto& p : data.m_ls_gameoverplayerdata()) {
    if (!text.empty()) text += ", ";
    text += "player " + std::to_string(p.id()) + " " + GameMain::Msg::EGame_Result_Name(p.m_game_result());
  }
  return text.empty() ? "no players" : text;
}

// Why the servers already running that the options name are refused, or nothing:
// the lobby port and the download base are given together, both on 127.0.0.1.
std::string CheckRunningServers(const ClientOptions& options) {
  // Neither option given means no running servers, which is fine. With only one given, a later
  // test refuses it: a missing port fails the range, a missing url fails the prefix.
  if (options.lobbyPort == 0 && options.packageUrl.empty()) return {};
  if (options.lobbyPort <= 0 || options.lobbyPort > 65535) return "the lobby port must be 1 to 65535";
  const std::string prefix = "http://127.0.0.1:";
  const std::string& url = options.packageUrl;
  if (url.compare(0, prefix.size(), prefix) != 0) return "the package url must start with " + prefix;
  std::size_t end = prefix.size();
  while (end < url.size() && std::isdigit(static_cast<unsigned char>(url[end]))) ++end;
  // The length is tested before std::stoi, so a long run of digits can't overflow it. Five digits
  // can still be too large: 70000 is refused by the last test.
  if (end == prefix.size() || end - prefix.size() > 5 || std::stoi(url.substr(prefix.size(), end - prefix.size())) > 65535)
    return "the package url names no port";
  // After the digits only a slash or the end may follow, so "8080abc" is refused.
  if (end < url.size() && url[end] != '/') return "the package url names no port";
  return {};
}

}  // namespace

std::string SourceDir() {
  // The environment wins over the path compiled in, so a moved tree can still be used.
  if (const char* dir = std::getenv("CORVANE_SOURCE_DIR")) return dir;
  return CORVANE_CLIENT_SOURCE_DIR;
}

std::string BinaryDir() {
  if (const char* dir = std::getenv("CORVANE_BINARY_DIR")) return dir;
  return CORVANE_CLIENT_BINARY_DIR;
}

// An unknown game or refused server options return early with failure set and finished false,
// before any server or engine exists.
ClientResult RunClient(const ClientOptions& options, const std::vector<GameRegistration>& games, std::FILE* out) {
  ClientResult result;
  const GameRegistration* game = Find(games, options.game);
  if (game == nullptr) {
    result.failure = "no game named '" + options.game + "' is registered";
    return result;
  }
  // The same start data goes to the loopback servers or to the offline match, so the seed is
  // applied once, here.
  const StartGame_Data start = game->start(options.seed);
  std::fprintf(out, "client: %s, %s, seed %d\n", game->name.c_str(), options.offline ? "offline" : "online on loopback",
               options.seed);

  if (const std::string refused = CheckRunningServers(options); !refused.empty()) {
    result.failure = refused;
    return result;
  }
  // Servers already running, or its own loopback servers for the start data's room.
  std::unique_ptr<LoopbackServers> servers;
  int lobbyPort = options.lobbyPort;
  std::string packageUrl = options.packageUrl;
  // The check above lets port 0 through only together with an empty url, so the port alone decides
  // whether servers are started.
  if (lobbyPort == 0) {
    servers = std::make_unique<LoopbackServers>(
        start, !options.offline, options.realtime ? 1.0 : options.speed,
        options.packageFolder.empty() ? BinaryDir() + "/data/package/Android" : options.packageFolder);
    lobbyPort = servers->LobbyPort();
    packageUrl = servers->PackageUrl();
    std::fprintf(out, "test lobby on 127.0.0.1:%d, package server on %s%s\n", lobbyPort, packageUrl.c_str(),
                 options.offline ? "" : ", test frame server beside it");
  } else {
    if (packageUrl.back() != '/') packageUrl += '/';
    std::fprintf(out, "running servers: test lobby on 127.0.0.1:%d, package server on %s\n", lobbyPort,
                 packageUrl.c_str());
  }

  GameMain::EntrySettings settings = GameMain::EntrySettings::Load(
      options.configFile.empty() ? SourceDir() + "/data/Client.json" : options.configFile);
  // These addresses replace whatever the configuration file says, so the run uses the servers
  // chosen above.
  settings.LobbyIp = "127.0.0.1";
  settings.LobbyPort = std::to_string(lobbyPort);
  // The login downloads the signed package from the loopback package server.
  settings.FtpUrl = packageUrl;

  // Only a folder made here is removed at the end; one named by the caller is kept.
  const bool ownFolder = options.dataFolder.empty();
  const std::filesystem::path data = ownFolder ? FreshFolder() : std::filesystem::path(options.dataFolder);
  {
    // The block ends the engine's life before the data folder is removed and before the lobby's
    // records are read.
    Host::Engine engine;
    Host::Resources::SetRoot(SourceDir() + "/data/Resources");
    engine.App().SetPersistentDataPath(data);

    ClientWiring wiring(out);
    wiring.onProcedure = [&](const std::string& name) {
      result.procedures.push_back(name);
      std::fprintf(out, "procedure: %s; %s\n", name.c_str(), wiring.DumpWindows().c_str());
    };
    // Online the hot-fix module leads after the login; offline a match of the
    // offline player follows start-up.
    std::unique_ptr<HotFixRoad> road;
    OfflineMatch* offline = nullptr;
    if (options.offline) {
      Host::GameObject& offlineObject = Host::GameObject::Create("OfflineMatch");
      // The object is created before the logo scene loads and has to survive the scene changes up
      // to the end of the match.
      offlineObject.DontDestroyOnLoad();
      offline = &offlineObject.AddComponent<OfflineMatch>();
      offline->Configure(start, out, wiring.onProcedure);
      wiring.offline = offline;
    } else {
      road = std::make_unique<HotFixRoad>(out, wiring.onProcedure);
      wiring.road = road.get();
    }
    auto finished = [&] { return road ? road->Finished() : offline->Finished(); };
    // Wiring comes before the first scene is loaded, so the hooks are in place when the scene's
    // scripts start.
    wiring.Wire(*game, {SourceDir() + "/data/Packaged", BinaryDir() + "/data/bundles"});

    RegisterScenes(engine.Graph(), settings);
    engine.Graph().LoadScene(GameMain::LogoStart::LogoScene);
    std::fprintf(out, "scene: Logo\n");

    // Headless the frame time is fixed; online the frames are paced so the game time
    // runs at the frame server's speed, offline as fast as the machine goes.
    const double pace = options.realtime ? 1.0 : (options.offline ? 0.0 : options.speed);
    const auto begin = std::chrono::steady_clock::now();
    uint64_t frames = 0;
    // A failed start-up never finishes a match, so without the second test the loop would run on
    // until maxSeconds.
    while (!finished() && GameMain::Procedure_Setting::StartUpFailure().empty()) {
      engine.Driver().Step(kFrameSeconds);
      ++frames;
      if (road) road->Frame();
      const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      if (elapsed > options.maxSeconds) {
        result.failure = "gave up after " + std::to_string(options.maxSeconds) + " s";
        break;
      }
      if (pace > 0.0) {
        // Due times count from the beginning, not from the last frame, so a slow frame is caught
        // up and errors don't add up. At pace 30, frame 900 is 30 s of game time and due after 1
        // s.
        const auto due = begin + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(frames * kFrameSeconds / pace));
        std::this_thread::sleep_until(due);
      }
    }
    // The first reason found is kept: the timeout, then start-up, then the match itself. Any of
    // them makes finished false, even if the match got to its end.
    if (result.failure.empty()) result.failure = GameMain::Procedure_Setting::StartUpFailure();
    if (result.failure.empty()) result.failure = road ? road->Failure() : offline->Failure();
    result.finished = finished() && result.failure.empty();
    const auto& gameOver = road ? road->Result() : offline->Result();
    // Independent of finished: a run that failed can still carry a game result.
    result.gameOver = gameOver.has_value();
    if (result.gameOver) result.result = *gameOver;
    result.turns = road ? road->Turns() : offline->Turns();
    // Without a lobby of its own the client knows of the upload what the lobby answered.
    if (!servers) result.replayUploaded = road && road->ReplayStored();
    std::fprintf(out, "%llu rendered frames, %.1f s of game time\n", static_cast<unsigned long long>(frames),
                 engine.GetTime().TimeSinceStart());
    if (result.gameOver) {
      std::fprintf(out, "game over after %u turns\n", result.turns);
      std::fprintf(out, "result: %s\n", Describe(result.result).c_str());
    }
    if (!result.failure.empty()) std::fprintf(out, "failed: %s\n", result.failure.c_str());

    engine.Driver().Quit();
    engine.Driver().Step(kFrameSeconds);
    // Unwiring resets the seams, so it waits until the last frame has run.
    wiring.Unwire();
    // The failure is kept outside this run; left set, it would end the loop of the next run in
    // this process before its first frame. The result already holds its own copy.
    GameMain::Procedure_Setting::ClearStartUpFailure();
  }
  // Null when the run used servers already running; replaysAtLobby, replays and lobbyIds then stay
  // empty.
  if (servers) {
    result.replaysAtLobby = static_cast<int>(servers->Lobby().Replays().size());
    result.replayUploaded = result.replaysAtLobby > 0;
    for (const auto& replay : servers->Lobby().Replays())
      result.replays.push_back(replay.m_replaydata().SerializeAsString());
    result.lobbyIds = servers->Lobby().ReceivedIds();
  }
  if (ownFolder) {
    // With an error code a failed removal doesn't throw, so the finished result still reaches the
    // caller.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }
  return result;
}

}  // namespace Corvane::Client
