#include "services/download/PackageStore.h"

#include <mutex>
#include <system_error>
#include <vector>

#include "framework/FileTool.h"
#include "services/download/PackageFileName.h"

namespace Corvane {

namespace {

// The download worker and a loader may finish the same switch at once.
std::mutex& SwitchLock() {
  static std::mutex lock;
  return lock;
}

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
  {
    std::lock_guard lock(SwitchLock());
    if (!FileTool::SaveDataToFile(MarkerPath(), {})) {
      error = "cannot mark the switch to the new package";
      return false;
    }
  }
  return FinishSwitch(error);
}

bool PackageStore::FinishSwitch(std::string& error) {
  std::lock_guard lock(SwitchLock());
  std::error_code ec;
  if (!std::filesystem::exists(MarkerPath(), ec)) return !ec;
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
