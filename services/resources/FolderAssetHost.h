#pragma once
// Stand-in for the host's asset layer: built-in resources are the files of one
// folder, addressed by their path without extension. Bundles are not served here.
#include <string>

#include "services/resources/IAssetHost.h"

namespace Corvane {

class FolderAssetHost : public IAssetHost {
 public:
  explicit FolderAssetHost(std::string root) : m_Root(std::move(root)) {}

  // A path that is absolute or climbs out of the folder finds nothing.
  std::shared_ptr<HostAsset> LoadResource(const std::string& path) override;
  std::unique_ptr<IHostRequest<HostAsset>> LoadResourceAsync(const std::string& path) override;
  std::shared_ptr<IHostBundle> OpenBundle(const std::string&) override { return nullptr; }
  std::unique_ptr<IHostRequest<IHostBundle>> OpenBundleAsync(const std::string& filePath) override;
  void UnloadUnusedAssets() override { ++m_UnloadCalls; }
  void SetGarbageCollectorEnabled(bool enabled) override { m_GcEnabled = enabled; }
  void CollectGarbage() override {}

  int UnloadCalls() const { return m_UnloadCalls; }
  bool GcEnabled() const { return m_GcEnabled; }
  int FileReads() const { return m_FileReads; }

 private:
  std::string m_Root;
  int m_UnloadCalls = 0;
  int m_FileReads = 0;
  bool m_GcEnabled = true;
};

}  // namespace Corvane
