#pragma once
// Built-in resources, as the host's static calls: each reaches the ResourceStore
// of the current engine (its folder, file list and cache).
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host/assets/Asset.h"

namespace Host {

class ResourceRequest;

class Resources {
 public:
  // The folder; each engine starts with $CORVANE_RESOURCES, else "Resources" in
  // the working folder. Changing it empties the cache.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();  // a copy: the engine may go first

  // Null when there is no such resource or it is of another type; HostException
  // naming the file when it exists but does not decode.
  static std::shared_ptr<Asset> Load(std::string_view path);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(path));
  }
  // Done from the first poll in a frame after the one that asked.
  static std::unique_ptr<ResourceRequest> LoadAsync(std::string path);

  // Drops cached resources that only the cache holds; returns how many.
  static size_t UnloadUnusedAssets();
  static size_t CachedCount();
  // Forgets the file list, for content written after the first load.
  static void Refresh();
};

class ResourceRequest {
 public:
  explicit ResourceRequest(std::string path);
  bool IsDone();
  float Progress() { return IsDone() ? 1.0f : 0.0f; }
  std::shared_ptr<Asset> GetAsset();  // null until done, or when not found
  const std::string& Error() const { return m_Error; }

 private:
  std::string m_Path;
  uint64_t m_StartFrame;
  bool m_Done = false;
  std::shared_ptr<Asset> m_Asset;
  std::string m_Error;
};

}  // namespace Host
