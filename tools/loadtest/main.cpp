// corvane_loadtest: simulated clients against the loopback test servers (made in
// this process unless --server names one), for a bounded count and time. It stops
// by itself and prints the round-trip and frame-lag percentiles, messages per
// second and CPU per client.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "tools/loadtest/LoadRun.h"

namespace {

// Writes out only on success; false means no colon, a port that is not a number, or one outside 1
// to 65535.
bool ParseServer(const std::string& text, Corvane::IPEndPoint& out) {
  // The last colon marks the port, so an address with colons of its own stays whole: "::1:2000"
  // splits into "::1" and 2000.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  try {
    // stoi throws on text with no leading number and on overflow; the catch below turns both into
    // a plain false.
    const int port = std::stoi(text.substr(colon + 1));
    if (port <= 0 || port > 65535) return false;
    out = Corvane::IPEndPoint(text.substr(0, colon), port);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Corvane::LoadTest;
  CLI::App app{"Load tests of the frame server (KCP) and the lobby (TCP) with simulated clients"};
  app.require_subcommand(1);
  LoadOptions options;
  std::string server;
  // Each call writes its default into the one shared gameSeconds at once, before any parsing, so
  // the last call's value is the one that stands; all three pass 120. The options and the server
  // text are bound by reference and filled during the parse, so they must outlive it.
  const auto common = [&](CLI::App* sub, float gameDefault) {
    options.gameSeconds = gameDefault;
    sub->add_option("--clients", options.clients, "simulated clients")->check(CLI::Range(1, 500));
    sub->add_option("--seconds", options.seconds, "stop after this long")->check(CLI::Range(0.5, 3600.0));
    sub->add_option("--server", server, "address:port of a running test server (default: one in this process)");
  };
  CLI::App* kcp = app.add_subcommand("kcp", "match clients (PKcp1) against the test frame server");
  common(kcp, 120);
  kcp->add_option("--game-seconds", options.gameSeconds, "frame time before a client ends its game")
      ->check(CLI::Range(0.1, 3600.0));
  kcp->add_flag("--test-task", options.testTask, "also run the empty pool tasks of the task button");
  CLI::App* tcp = app.add_subcommand("tcp", "ping clients (PTcp1) against the test lobby");
  common(tcp, 120);
  CLI::App* login = app.add_subcommand("login", "login clients (PLogin) against the test lobby");
  common(login, 120);
  login->add_option("--game-seconds", options.gameSeconds, "session length before a client closes its link")
      ->check(CLI::Range(0.1, 3600.0));
  // On a parse error or a help request this macro returns from main with CLI11's exit code, so
  // nothing below runs.
  CLI11_PARSE(app, argc, argv);

  // Exactly one subcommand has been parsed by now, so if it is neither kcp nor tcp it must be
  // login.
  options.kind = kcp->parsed() ? LoadKind::Kcp : tcp->parsed() ? LoadKind::Tcp : LoadKind::Login;
  if (!server.empty()) {
    Corvane::IPEndPoint endpoint;
    if (!ParseServer(server, endpoint)) {
      std::fprintf(stderr, "--server wants address:port, not %s\n", server.c_str());
      // Exit code 2 marks a bad argument, while 1 marks a run that failed.
      return 2;
    }
    options.server = endpoint;
  }
  const LoadResult result = RunLoad(options);
  if (!result.ran) {
    std::fprintf(stderr, "load test failed: %s\n", result.failure.c_str());
    return 1;
  }
  std::fputs(result.report.c_str(), stdout);
  if (options.kind == LoadKind::Kcp)
    std::printf("  match          %u in game, %u ended, %u frames closed by the server\n", result.inGame,
                result.gameOver, result.serverFrames);
  if (options.kind == LoadKind::Login)
    std::printf("  lobby          %u logins, %u match requests\n", result.logins, result.matchRequests);
  return 0;
}
