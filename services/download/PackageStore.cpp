#include "services/download/PackageStore.h"

#include <mutex>
#include <system_error>
#include <vector>

#include "framework/DebugHandler.h"
#include "framework/FileTool.h"
#include "services/download/PackageFileName.h"

namespace Corvane {

namespace {

std::vector<std::filesystem::path> StagedFiles(const std::filesystem::path& stage, std::error_code& ec) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::exists(stage, ec)) return files;
  for (auto it = std::filesystem::recursive_directory_iterator(stage, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(stage));
  }
  return files;
}

}  // namespace

std::mutex& PackageStore::SwitchLock() {
  static std::mutex lock;
  return lock;
}

void PackageStore::LogSwitchFailure(const std::string& error) { DebugHandler::LogError("Package switch: " + error); }

PackageStore::PackageStore(std::filesystem::path dataFolder)
    : m_Data(std::move(dataFolder)), m_Private(m_Data / PackageFileName::PrivateFolder) {}

bool PackageStore::Prepare(std::string& error) {
  if (!FinishSwitch(error)) return false;
  Discard();
  return true;
}

void PackageStore::Discard() {
  std::error_code ec;
  std::filesystem::remove_all(m_Private, ec);
}

bool PackageStore::Switch(std::string& error) {
  std::lock_guard lock(SwitchLock());
  if (!FileTool::SaveDataToFile(MarkerPath(), {})) {
    error = "cannot mark the switch to the new package";
    return false;
  }
  return FinishSwitchLocked(error);
}

bool PackageStore::FinishSwitch(std::string& error) {
  std::lock_guard lock(SwitchLock());
  return FinishSwitchLocked(error);
}

bool PackageStore::FinishSwitchLocked(std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(MarkerPath(), ec)) {
    if (ec) error = "cannot look for " + MarkerPath().string() + ": " + ec.message();
    return !ec;
  }
  const auto files = StagedFiles(StageFolder(), ec);
  for (const auto& name : files) {
    if (ec) break;
    const auto target = m_Data / name;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (!ec) std::filesystem::rename(StageFolder() / name, target, ec);
    if (ec) error = "cannot move " + name.string() + " into place: " + ec.message();
  }
  if (ec) {
    if (error.empty()) error = "cannot read the staged package: " + ec.message();
    return false;
  }
  // The marker goes first: an empty stage left behind is only litter.
  std::filesystem::remove(MarkerPath(), ec);
  Discard();
  return true;
}

}  // namespace Corvane
