/*
 * Serves built-in resources by reading files below one root folder. The asynchronous calls do
 * their work at once and return a request that is already done, so a poller gets the result at its
 * first look.
 */
#include "services/resources/FolderAssetHost.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Corvane {

namespace {

// Judges the text of the path alone: "a/../b" is refused although it would end up inside the
// folder.
bool IsPlainRelative(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
  std::filesystem::path p(path);
  if (p.is_absolute()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

template <typename T>
class DoneRequest : public IHostRequest<T> {
 public:
  explicit DoneRequest(std::shared_ptr<T> result) : m_Result(std::move(result)) {}
  bool IsDone() const override { return true; }
  float Progress() const override { return 1.0f; }
  std::shared_ptr<T> Result() const override { return m_Result; }

 private:
  std::shared_ptr<T> m_Result;
};

}  // namespace

std::shared_ptr<HostAsset> FolderAssetHost::LoadResource(const std::string& path) {
  if (!IsPlainRelative(path)) return nullptr;
  // The order decides between files of the same stem: with both a.json and a.txt present, "a"
  // gives a.json.
  for (const char* ext : {".json", ".xml", ".txt", ".bytes"}) {
    std::ifstream in(std::filesystem::path(m_Root) / (path + ext), std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    ++m_FileReads;
    auto asset = std::make_shared<TextAsset>(text.str());
    // The asset is named by the requested path, without the extension that matched.
    asset->SetAssetName(path);
    return asset;
  }
  return nullptr;
}

std::unique_ptr<IHostRequest<HostAsset>> FolderAssetHost::LoadResourceAsync(const std::string& path) {
  return std::make_unique<DoneRequest<HostAsset>>(LoadResource(path));
}

std::unique_ptr<IHostRequest<IHostBundle>> FolderAssetHost::OpenBundleAsync(const std::string&) {
  // A finished request with no result, so waiting for a bundle ends at once with none.
  return std::make_unique<DoneRequest<IHostBundle>>(nullptr);
}

}  // namespace Corvane
