#pragma once
// The resource module's view of the host's asset layer: built-in resources from
// the host's resource folder, bundle files opened as the host's zip bundles, and
// the host's release of unreferenced assets, and the host application's
// garbage-collector switch and collections.
#include "services/resources/IAssetHost.h"

namespace Corvane {

class HostAssetLayer : public IAssetHost {
 public:
  std::shared_ptr<HostAsset> LoadResource(const std::string& path) override;
  std::unique_ptr<IHostRequest<HostAsset>> LoadResourceAsync(const std::string& path) override;
  // None (and an error log naming the file) when the file is missing or corrupt.
  std::shared_ptr<IHostBundle> OpenBundle(const std::string& filePath) override;
  std::unique_ptr<IHostRequest<IHostBundle>> OpenBundleAsync(const std::string& filePath) override;
  void UnloadUnusedAssets() override;
  void SetGarbageCollectorEnabled(bool enabled) override;
  void CollectGarbage() override;
};

}  // namespace Corvane
