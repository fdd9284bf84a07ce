#pragma once
// Process-level host settings: the persistent data folder, the garbage-collector
// switch, run-in-background, the sleep time-out, opening a web address, and the
// quit request.
#include <filesystem>
#include <string>

namespace Host {

class Application {
 public:
  Application();

  // Where the program keeps its files between runs. Defaults to "Corvane" under the
  // user's data directory ($XDG_DATA_HOME, else ~/.local/share).
  const std::filesystem::path& PersistentDataPath() const { return m_PersistentDataPath; }
  void SetPersistentDataPath(std::filesystem::path path) { m_PersistentDataPath = std::move(path); }
  static std::filesystem::path DefaultPersistentDataPath();

  // Headless there is no collector; the flag records what the program asked for.
  bool GarbageCollectorEnabled() const { return m_GarbageCollector; }
  void SetGarbageCollectorEnabled(bool enabled) { m_GarbageCollector = enabled; }
  // A full collection asked for (counted; nothing to collect headless).
  void CollectGarbage() { ++m_Collections; }
  int CollectionCount() const { return m_Collections; }

  bool RunInBackground() const { return m_RunInBackground; }
  void SetRunInBackground(bool run) { m_RunInBackground = run; }
  int SleepTimeout() const { return m_SleepTimeout; }
  void SetSleepTimeout(int timeout) { m_SleepTimeout = timeout; }

  // Headless nothing opens; the last address asked for is kept for tests.
  void OpenURL(std::string url) { m_LastOpenedURL = std::move(url); }
  const std::string& LastOpenedURL() const { return m_LastOpenedURL; }

  void Quit() { m_QuitRequested = true; }
  bool QuitRequested() const { return m_QuitRequested; }
  bool IsPaused() const { return m_Paused; }
  bool IsFocused() const { return m_Focused; }

 private:
  friend class FrameDriver;
  std::filesystem::path m_PersistentDataPath;
  bool m_GarbageCollector = true;
  int m_Collections = 0;
  bool m_RunInBackground = false;
  int m_SleepTimeout = -2;  // the system setting
  bool m_QuitRequested = false;
  bool m_Paused = false;
  bool m_Focused = true;
  std::string m_LastOpenedURL;
};

}  // namespace Host
