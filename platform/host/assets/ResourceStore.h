#pragma once
// The built-in resources of one engine: content files under one folder, addressed
// by their path without suffix ("Json/AssetPackage", "Login/GameConfig"). Each is
// decoded once and served from a cache until UnloadUnusedAssets finds nobody
// holding it. Paths are relative: an absolute path or one with ".." finds nothing.
// The Resources façade reaches the current engine's store.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/assets/Asset.h"

namespace Host {

class ResourceStore {
 public:
  // The folder is $CORVANE_RESOURCES, else "Resources" in the working folder.
  ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  // Changing the folder empties the cache.
  void SetRoot(std::filesystem::path root);
  const std::filesystem::path& Root() const { return m_Root; }

  // Null when there is no such resource; HostException naming the file when it
  // exists but does not decode.
  std::shared_ptr<Asset> Load(std::string_view path);
  // Drops cached resources that only the cache holds; returns how many.
  size_t UnloadUnusedAssets();
  size_t CachedCount() const { return m_Cache.size(); }
  // Forgets the file list, for content written after the first load.
  void Refresh() { m_Indexed = false; }

 private:
  void Index();

  std::filesystem::path m_Root;
  bool m_Indexed = false;
  std::map<std::string, std::filesystem::path, std::less<>> m_Files;  // asset path -> file
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_Cache;
};

}  // namespace Host
