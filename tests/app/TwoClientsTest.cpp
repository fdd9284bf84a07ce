// Two client programs on the servers of one room: the test lobby with two human
// seats, the frame server for two players and the package server, all started here.
// Each client logs in to a seat of its own, downloads the signed package and plays
// the sample hot-fix module's match to its end; the lobby then holds two replays of
// the same match, each seen from its own seat.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProcessReset.h"
#include "tests/support/TempFolder.h"
#include "tools/client/ClientGames.h"
#include "tools/client/ClientRoad.h"
#include "tools/client/LoopbackServers.h"

extern char** environ;

namespace Corvane::Client {
namespace {

using namespace std::chrono_literals;

// A client program with its output in a file; killed if still running when this
// goes away.
class ClientProcess {
 public:
  ClientProcess(std::vector<std::string> args, std::filesystem::path log) : m_Log(std::move(log)) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) m_Pid = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ClientProcess() { Kill(); }
  ClientProcess(const ClientProcess&) = delete;
  ClientProcess& operator=(const ClientProcess&) = delete;

  bool Started() const { return m_Pid > 0; }
  // Whether it has exited; then its exit code is known.
  bool Exited() {
    if (m_Pid > 0 && waitpid(m_Pid, &m_Status, WNOHANG) == m_Pid) m_Pid = -1, m_Done = true;
    return m_Done;
  }
  int ExitCode() const { return WIFEXITED(m_Status) ? WEXITSTATUS(m_Status) : 128 + WTERMSIG(m_Status); }
  void Kill() {
    if (m_Pid <= 0) return;
    kill(m_Pid, SIGKILL);
    waitpid(m_Pid, &m_Status, 0);
    m_Pid = -1;
  }
  // Its lines of output that start with prefix.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::ifstream in(m_Log);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);)
      if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    return found;
  }
  // The last lines of its output, for a failure's message.
  std::string Tail(std::size_t lines = 25) const {
    std::ifstream in(m_Log);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    std::string text;
    for (std::size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) text += all[i] + "\n";
    return text;
  }

 private:
  std::filesystem::path m_Log;
  pid_t m_Pid = -1;
  int m_Status = 0;
  bool m_Done = false;
};

// The cowboy duel with both cowboys human: the smallest real game for two people.
StartGame_Data TwoHumanRoom(int seed) {
  const GameRegistration* cowboy = nullptr;
  for (const auto& g : ClientGames())
    if (g.name == "cowboy") cowboy = &g;
  if (cowboy == nullptr) return {};
  StartGame_Data room = cowboy->start(seed);
  for (auto& p : *room.mutable_m_ls_gameplayerdata())
    if (p.m_type() == GamePlayerData::AI_Player) p.set_m_type(GamePlayerData::Other_Player);
  return room;
}

// What both clients must agree on: everything but who the main player is.
std::string Seats(const StartGame_Data& start) {
  std::ostringstream text;
  text << "game " << start.m_game_type() << " seed " << start.m_seed();
  for (const auto& p : start.m_ls_gameplayerdata())
    text << "; seat " << p.id() << " camp " << p.m_camp() << " skin " << p.skin()
         << (p.m_type() == GamePlayerData::AI_Player ? " computer" : " human");
  return text.str();
}

uint32_t MainPlayer(const StartGame_Data& start) {
  for (const auto& p : start.m_ls_gameplayerdata())
    if (p.m_type() == GamePlayerData::Main_Player) return p.id();
  return 0;
}

TEST(TwoClients, FinishTheSameOnlineMatchAndStoreEqualReplays) {
  constexpr int kSeed = 11;
  constexpr double kSpeed = 30.0;
  const StartGame_Data room = TwoHumanRoom(kSeed);
  ASSERT_EQ(room.m_ls_gameplayerdata_size(), 2) << "the cowboy game is not registered";
  LoopbackServers servers(room, true, kSpeed, BinaryDir() + "/data/package/Android", 2);

  Testing::TempFolder folder("two-clients");
  std::vector<std::unique_ptr<ClientProcess>> clients;
  for (int i = 0; i < 2; ++i) {
    clients.push_back(std::make_unique<ClientProcess>(
        std::vector<std::string>{CORVANE_CLIENT_PROGRAM, "--game", "cowboy", "--seed", std::to_string(kSeed),
                                 "--lobby-port", std::to_string(servers.LobbyPort()), "--package-url",
                                 servers.PackageUrl(), "--max-seconds", "60"},
        folder / ("client" + std::to_string(i) + ".log")));
    ASSERT_TRUE(clients.back()->Started()) << "cannot start " << CORVANE_CLIENT_PROGRAM;
  }

  // Each client gives up by itself after its 60 s; past that they are killed.
  const auto deadline = std::chrono::steady_clock::now() + 75s;
  auto exited = [&] { return clients[0]->Exited() && clients[1]->Exited(); };
  while (!exited() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(50ms);
  for (int i = 0; i < 2; ++i) {
    if (!clients[i]->Exited()) {
      clients[i]->Kill();
      ADD_FAILURE() << "client " << i << " did not finish its road in 75 s and was killed:\n" << clients[i]->Tail();
    } else {
      EXPECT_EQ(clients[i]->ExitCode(), 0) << "client " << i << ":\n" << clients[i]->Tail();
    }
  }

  // The same game over on the same turn with the same result, each as its client saw it.
  for (const char* line : {"game over after ", "result: "}) {
    EXPECT_EQ(clients[0]->Lines(line).size(), 1u) << line << "\n" << clients[0]->Tail();
    EXPECT_EQ(clients[0]->Lines(line), clients[1]->Lines(line));
  }

  const auto replays = servers.Lobby().Replays();
  ASSERT_EQ(replays.size(), 2u) << "client 0:\n" << clients[0]->Tail() << "client 1:\n" << clients[1]->Tail();
  const ReplayData& a = replays[0].m_replaydata();
  const ReplayData& b = replays[1].m_replaydata();
  EXPECT_EQ(Seats(a.m_startgame_data()), Seats(room));
  EXPECT_EQ(Seats(b.m_startgame_data()), Seats(room));
  // Each client played its own seat.
  std::vector<uint32_t> mains = {MainPlayer(a.m_startgame_data()), MainPlayer(b.m_startgame_data())};
  std::sort(mains.begin(), mains.end());
  EXPECT_EQ(mains, (std::vector<uint32_t>{room.m_ls_gameplayerdata(0).id(), room.m_ls_gameplayerdata(1).id()}));
  ASSERT_EQ(a.list_frame_size(), b.list_frame_size());
  for (int i = 0; i < a.list_frame_size(); ++i)
    EXPECT_EQ(a.list_frame(i).SerializeAsString(), b.list_frame(i).SerializeAsString()) << "frame " << i;
}

// Servers already running are named together and on 127.0.0.1 only; anything else
// is refused before the client starts.
TEST(TwoClients, RunningServersTheClientRefuses) {
  struct Case {
    int lobbyPort;
    const char* packageUrl;
    const char* failure;
  } cases[] = {
      {4000, "", "package url"},
      {0, "http://127.0.0.1:4001/", "lobby port"},
      {70000, "http://127.0.0.1:4001/", "lobby port"},
      {4000, "http://10.0.0.1:4001/", "package url"},
      {4000, "http://127.0.0.1.example.com:4001/", "package url"},
      {4000, "http://127.0.0.1:/", "package url"},
      {4000, "http://127.0.0.1:99999/", "package url"},
      {4000, "http://127.0.0.1:4001@10.0.0.1/", "package url"},
  };
  for (const Case& c : cases) {
    Testing::ProcessReset reset;
    ClientOptions options;
    options.lobbyPort = c.lobbyPort;
    options.packageUrl = c.packageUrl;
    const ClientResult r = RunClient(options, ClientGames(), stdout);
    EXPECT_FALSE(r.finished) << c.packageUrl;
    EXPECT_NE(r.failure.find(c.failure), std::string::npos) << c.lobbyPort << " " << c.packageUrl << ": " << r.failure;
    EXPECT_TRUE(r.procedures.empty()) << c.packageUrl;
  }
}

}  // namespace
}  // namespace Corvane::Client
