#pragma once
// The stored package in the data folder and its switch to a new one. Package files
// and the config (with its ".sig") sit under their own names in the data folder, as
// the code that loads them expects. A download stages the new files and config in
// the private folder ("<data>/.corvane-download/stage/<name>", temporary files in
// ".../temp/"), leaving the stored package untouched, and then switches in one step:
// a marker file is put in place by a rename, and from then on the staged package is
// the current one. FinishSwitch moves the staged files to their names and removes
// the private folder; it runs again after a crash, so whoever reads the stored
// package does so through ReadCurrent.
#include <filesystem>
#include <mutex>
#include <string>

namespace Corvane {

class PackageStore {
 public:
  explicit PackageStore(std::filesystem::path dataFolder);

  std::filesystem::path TempFolder() const { return m_Private / "temp"; }
  std::filesystem::path StageFolder() const { return m_Private / "stage"; }
  // Where the plain relative name is staged.
  std::filesystem::path StagedPath(const std::string& fileName) const { return StageFolder() / fileName; }
  // Present from the switch until the staged package is in place.
  std::filesystem::path MarkerPath() const { return m_Private / "switch"; }

  // Before a new download: finishes a switch that was marked, then removes what an
  // earlier download left staged. False (with the reason) when a marked switch
  // cannot be finished; the staged package is then kept.
  bool Prepare(std::string& error);
  // Drops everything staged; the stored package stays as it is.
  void Discard();
  // Makes the staged package the current one, in one step, and moves it into place.
  bool Switch(std::string& error);
  // Moves a marked staged package into place; nothing without a marker.
  bool FinishSwitch(std::string& error);
  // Runs read on the current package: a marked switch is finished first, and no
  // switch moves files while read runs. A switch that cannot be finished is logged.
  template <class Read>
  auto ReadCurrent(Read read) {
    std::lock_guard lock(SwitchLock());
    std::string error;
    if (!FinishSwitchLocked(error)) LogSwitchFailure(error);
    return read();
  }

 private:
  // The download worker and a loader may reach the same switch at once.
  static std::mutex& SwitchLock();
  static void LogSwitchFailure(const std::string& error);
  bool FinishSwitchLocked(std::string& error);

  std::filesystem::path m_Data;
  std::filesystem::path m_Private;
};

}  // namespace Corvane
