/*
 * Captures host log messages through two listeners and passes them to the outputs. Each listener
 * keeps only messages from its own side, told apart by the thread that ran Awake, and both lead to
 * Output, which applies the level threshold. Output holds the list lock shared, while AddOutput
 * and OnDestroy take it exclusively, so neither runs while a record is being handed out.
 */
#include "services/log/GameLog.h"

#include <mutex>

#include "framework/DebugHandler.h"
#include "platform/host/engine/Engine.h"
#include "services/log/FileLogOutput.h"

namespace Corvane {

namespace {

std::mutex s_FolderLock;
// Callers hold s_FolderLock for as long as they use the reference.
std::filesystem::path& FolderSetting() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void GameLog::SetLogFolder(std::filesystem::path folder) {
  std::lock_guard lock(s_FolderLock);
  FolderSetting() = std::move(folder);
}

std::filesystem::path GameLog::LogFolder() {
  {
    std::lock_guard lock(s_FolderLock);
    // The returned copy is made before the lock is released.
    if (!FolderSetting().empty()) return FolderSetting();
  }
  return FileLogOutput::DefaultLogFolder(Host::Engine::Current().App().PersistentDataPath());
}

// Warnings share Debug with plain messages, so no threshold can keep one and drop the other.
LogLevel GameLog::LevelOf(Host::LogType type) {
  switch (type) {
    case Host::LogType::Message:
    case Host::LogType::Warning:
      return LogLevel::Debug;
    case Host::LogType::Assertion:
      return LogLevel::Info;
    case Host::LogType::Error:
      return LogLevel::Error;
    case Host::LogType::Exception:
      return LogLevel::Fatal;
  }
  return LogLevel::Debug;
}

void GameLog::Awake() {
  Host::LogConsole& console = Host::LogConsole::Instance();
  for (auto type : {Host::LogType::Message, Host::LogType::Warning, Host::LogType::Assertion,
                    Host::LogType::Error, Host::LogType::Exception}) {
    logTypeLevelDict[type] = LevelOf(type);
  }
  // Needed before the listeners are added: with the default id MainThread is false everywhere, and
  // LogCallback would drop what it gets.
  mainThreadID = std::this_thread::get_id();
  m_MainListener = console.AddMainThreadListener(
      [this](std::string_view log, std::string_view track, Host::LogType type) { LogCallback(log, track, type); });
  m_ThreadListener = console.AddThreadedListener([this](std::string_view log, std::string_view track,
                                                        Host::LogType type) { LogMultiThreadCallback(log, track, type); });
  // Without a file the capture still runs, with no output.
  try {
    auto file = std::make_unique<FileLogOutput>(LogFolder());
    // A plain view of the output; the list owns it and removes none while the component lives.
    m_FileOutput = file.get();
    AddOutput(std::move(file));
  } catch (const std::exception& e) {
    DebugHandler::LogError(std::string("GameLog: no file log: ") + e.what());
  }
}

void GameLog::OnDestroy() {
  Host::LogConsole& console = Host::LogConsole::Instance();
  console.RemoveListener(m_MainListener);
  console.RemoveListener(m_ThreadListener);
  m_MainListener = m_ThreadListener = 0;
  // Waits for Output calls already under way, so no record is handed over while the outputs close.
  std::unique_lock lock(m_OutputsLock);
  for (auto& output : logOutputList) output->Close();
}

void GameLog::AddOutput(std::unique_ptr<ILogOutput> output) {
  std::unique_lock lock(m_OutputsLock);
  logOutputList.push_back(std::move(output));
}

ILogOutput* GameLog::FileOutput() const { return m_FileOutput; }

void GameLog::LogCallback(std::string_view log, std::string_view track, Host::LogType type) {
  if (MainThread()) Output(log, track, type);
}

// The opposite test to LogCallback's, so a message that reaches both listeners on one thread gives
// one record.
void GameLog::LogMultiThreadCallback(std::string_view log, std::string_view track, Host::LogType type) {
  if (!MainThread()) Output(log, track, type);
}

void GameLog::Output(std::string_view log, std::string_view track, Host::LogType type) {
  const LogLevel level = LevelOf(type);
  // Checked before the texts are copied, so a dropped message costs no allocation.
  if (level < fileOutputLogLevel) return;
  const LogData data{std::string(log), std::string(track), level};
  std::shared_lock lock(m_OutputsLock);
  for (auto& output : logOutputList) output->Log(data);
}

}  // namespace Corvane
