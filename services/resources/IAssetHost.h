#pragma once
// What the resource module needs of the host's asset layer: built-in resources by
// path, bundle files opened synchronously or in the background, and the release of
// assets nothing references.
#include <memory>
#include <string>

#include "services/resources/HostAsset.h"

namespace Corvane {

class IHostBundle {
 public:
  virtual ~IHostBundle() = default;
  virtual const std::string& BundleName() const = 0;
  // The named asset, or none.
  virtual std::shared_ptr<HostAsset> LoadAsset(const std::string& assetName) = 0;
  // Closes the bundle; with the flag, the objects loaded from it go too.
  virtual void Unload(bool unloadAllLoadedObjects) = 0;
};

// A background load polled once per frame.
template <typename T>
class IHostRequest {
 public:
  virtual ~IHostRequest() = default;
  virtual bool IsDone() const = 0;
  virtual float Progress() const = 0;
  // The loaded object once done; none when nothing could be loaded.
  virtual std::shared_ptr<T> Result() const = 0;
};

class IAssetHost {
 public:
  virtual ~IAssetHost() = default;

  // The built-in resource at that path (no extension), or none.
  virtual std::shared_ptr<HostAsset> LoadResource(const std::string& path) = 0;
  virtual std::unique_ptr<IHostRequest<HostAsset>> LoadResourceAsync(const std::string& path) = 0;

  // Opens a bundle file; none when the file is missing or unreadable.
  virtual std::shared_ptr<IHostBundle> OpenBundle(const std::string& filePath) = 0;
  virtual std::unique_ptr<IHostRequest<IHostBundle>> OpenBundleAsync(const std::string& filePath) = 0;

  virtual void UnloadUnusedAssets() = 0;
  virtual void SetGarbageCollectorEnabled(bool enabled) = 0;
  virtual void CollectGarbage() = 0;
};

}  // namespace Corvane
