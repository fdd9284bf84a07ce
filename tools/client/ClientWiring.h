#pragma once
// Every seam of the client, connected at start-up in one place (ClientWiring.cpp):
// what the procedures, worlds and managers reach through an interface, and what
// stands behind it in this program.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/client/ClientGames.h"
#include "tools/client/HotFixRoad.h"
#include "tools/client/OfflineMatch.h"
#include "tools/client/PackagedFiles.h"
#include "tools/client/StandInWindows.h"

namespace Corvane {
class UIManagerComponent;
}

namespace Corvane::Client {

struct ClientWiring {
  std::FILE* out = stdout;
  PrintingAlertWindow alert{stdout};
  std::unique_ptr<PackagedFiles> packaged;
  // One of the two roads after start-up: the hot-fix module's (online) or the
  // offline match; it is the worlds' hot-fix sink.
  HotFixRoad* road = nullptr;
  OfflineMatch* offline = nullptr;
  std::function<void(const std::string&)> onProcedure;

  explicit ClientWiring(std::FILE* output) : out(output), alert(output) {}
  // Connects every seam; the game's registration runs here too.
  void Wire(const GameRegistration& game, std::vector<std::filesystem::path> packagedFolders);
  IHotFixEventSink* HotFixSink() const {
    return road ? static_cast<IHotFixEventSink*>(road) : static_cast<IHotFixEventSink*>(offline);
  }
  // Back to nothing wired (the program's end).
  void Unwire();
  // The UI root and the real windows behind the seams, once start-up made the
  // managers (the login step).
  void InstallUI();
  // The visible windows in draw order (the alert stand-in's before the UI exists).
  std::string DumpWindows() const;

  UIManagerComponent* ui = nullptr;
};

}  // namespace Corvane::Client
