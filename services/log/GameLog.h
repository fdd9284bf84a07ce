#pragma once
// The log capture: turns every message that reaches the host's log console, from
// the main thread and from any other thread, into a record with a framework level,
// drops records below fileOutputLogLevel and hands the rest to its outputs.
// Each message is captured once, on the thread that logged it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/host/scene/Component.h"
#include "platform/host/engine/LogConsole.h"
#include "services/log/ILogOutput.h"

namespace Corvane {

class GameLog : public Host::Component {
 public:
  LogLevel fileOutputLogLevel = LogLevel::Error;
  std::function<void()> onGUICallback;

  // Folder of the file log made by the next capture set-up; empty gives
  // FileLogOutput::DefaultLogFolder of the persistent data folder.
  static void SetLogFolder(std::filesystem::path folder);
  static std::filesystem::path LogFolder();

  static LogLevel LevelOf(Host::LogType type);
  static void Assert(bool /*condition*/, std::string_view /*info*/) {}

  void Output(std::string_view log, std::string_view track, Host::LogType type);

  // Appends an output after the file log (any thread may be logging meanwhile).
  void AddOutput(std::unique_ptr<ILogOutput> output);
  // The file log of this capture, or none when it could not be made.
  ILogOutput* FileOutput() const;
  bool MainThread() const { return std::this_thread::get_id() == mainThreadID; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LogCallback(std::string_view log, std::string_view track, Host::LogType type);
  void LogMultiThreadCallback(std::string_view log, std::string_view track, Host::LogType type);

  std::map<Host::LogType, LogLevel> logTypeLevelDict;
  mutable std::shared_mutex m_OutputsLock;  // outputs added while others log
  std::vector<std::unique_ptr<ILogOutput>> logOutputList;
  ILogOutput* m_FileOutput = nullptr;
  std::thread::id mainThreadID;  // default id ("none") before set-up
  Host::LogConsole::ListenerId m_MainListener = 0;
  Host::LogConsole::ListenerId m_ThreadListener = 0;
};

}  // namespace Corvane
