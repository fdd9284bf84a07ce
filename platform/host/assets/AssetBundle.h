#pragma once
// An opened asset bundle: a zip file holding "index.json" and the payloads it
// lists. Assets are decoded on first load and kept until the bundle unloads
// them. A corrupt or truncated file gives an error naming the bundle, never a
// crash.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/assets/Asset.h"
#include "platform/host/assets/BundleIndex.h"

struct zip;

namespace Host {

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle {
 public:
  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  // Null when the file cannot be opened or is not a sound bundle; `error` then
  // says why, naming the file.
  static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::string* error = nullptr);
  // The same from bytes in memory (`name` names it in messages).
  static std::unique_ptr<AssetBundle> LoadFromMemory(std::string bytes, const std::string& name,
                                                     std::string* error = nullptr);
  // Opens the file in a later frame; poll the request once per frame.
  static std::unique_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);

  const std::string& Name() const { return m_Name; }
  const BundleIndex& Index() const { return m_Index; }
  bool Contains(std::string_view nameOrPath) const { return m_Index.Find(nameOrPath) != nullptr; }
  std::vector<std::string> GetAllAssetNames() const;

  // The asset by name or path; null when the bundle does not hold it or it is of
  // another type. A payload that does not read or decode throws HostException
  // naming the bundle and the asset.
  std::shared_ptr<Asset> LoadAsset(std::string_view nameOrPath);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view nameOrPath) {
    return std::dynamic_pointer_cast<T>(LoadAsset(nameOrPath));
  }
  // The same, reported done from the first poll in a later frame. The asset is read
  // now, so the request stays valid when the bundle goes first.
  std::unique_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view nameOrPath);
  // The raw payload bytes of an asset (HostException when missing or unreadable).
  std::string ReadBytes(std::string_view nameOrPath);

  // The bundle stops serving (later loads yield null) and drops the assets it
  // decoded. Headless both forms act alike: assets that callers still hold stay
  // valid, as the host keeps objects that are still in use.
  void Unload(bool unloadAllLoadedObjects);
  bool IsUnloaded() const { return m_Unloaded; }
  size_t LoadedAssetCount() const { return m_Loaded.size(); }

 private:
  struct ZipCloser {
    void operator()(zip* archive) const;
  };
  AssetBundle() = default;
  static std::unique_ptr<AssetBundle> Finish(std::unique_ptr<AssetBundle> bundle, zip* archive, const std::string& name,
                                             std::string* error);
  std::string ReadEntry(const BundleEntry& entry);

  std::string m_Name;
  std::vector<char> m_Memory;  // backing bytes of a bundle opened from memory
  std::unique_ptr<zip, ZipCloser> m_Zip;
  BundleIndex m_Index;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_Loaded;  // by entry path
  bool m_Unloaded = false;
};

// An asset being loaded from a bundle; GetAsset() is null until done, and when the
// bundle does not hold it (Error() says why when it failed to read).
class AssetBundleRequest {
 public:
  AssetBundleRequest(std::shared_ptr<Host::Asset> asset, std::string error);
  bool IsDone() const;
  float Progress() const { return IsDone() ? 1.0f : 0.0f; }
  std::shared_ptr<Host::Asset> GetAsset() const { return IsDone() ? m_Asset : nullptr; }
  const std::string& Error() const { return m_Error; }

 private:
  std::shared_ptr<Host::Asset> m_Asset;
  std::string m_Error;
  uint64_t m_StartFrame;
};

// A bundle being opened. Done from the first poll in a frame after the one that
// asked; Bundle() is null when the open failed (Error() says why).
class AssetBundleCreateRequest {
 public:
  explicit AssetBundleCreateRequest(std::filesystem::path path);
  bool IsDone();
  float Progress() { return IsDone() ? 1.0f : 0.0f; }
  std::unique_ptr<AssetBundle> TakeBundle();
  const std::string& Error() const { return m_Error; }

 private:
  std::filesystem::path m_Path;
  uint64_t m_StartFrame;
  bool m_Done = false;
  std::unique_ptr<AssetBundle> m_Bundle;
  std::string m_Error;
};

}  // namespace Host
