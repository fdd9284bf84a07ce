// Any bytes as the bundle manifest: it decodes or raises HostException. The resource
// module then loads every bundle the manifest lists (a name starting with "x" has no
// file): every load either succeeds or raises CorvaneException and undoes itself,
// what loaded stays loaded until it is released, and the shutdown closes every bundle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/CorvaneException.h"
#include "fuzz/FuzzCheck.h"
#include "platform/host/assets/AssetReader.h"
#include "platform/host/engine/HostException.h"
#include "services/resources/AssetBundleManifest.h"
#include "services/resources/ResourcesManagerMoudle.h"
#include "tests/services/FakeAssetHost.h"

using namespace Corvane;

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::shared_ptr<Host::Asset> asset;
  try {
    asset = Host::AssetReader::Decode(Host::AssetKind::Manifest, "AssetBundleManifest",
                                      std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const Host::HostException&) {
    return 0;
  }
  auto manifest = std::dynamic_pointer_cast<AssetBundleManifest>(asset);
  FUZZ_CHECK(manifest != nullptr);
  const auto bundles = manifest->GetAllAssetBundles();
  if (bundles.size() > 64) return 0;  // many bundles only slow the search down

  auto host = std::make_shared<Testing::FakeAssetHost>();
  auto present = [&](const std::string& name) {
    if (name.empty() || name[0] != 'x') host->AddBundle("/b/" + name);
  };
  for (const auto& b : bundles) {
    present(b);
    for (const auto& d : manifest->GetAllDependencies(b)) present(d);
  }
  {
    ResourcesManagerMoudle rmm;
    rmm.SetAssetHost(host);
    rmm.SetBaseDownloadingURL("/b/");
    rmm.SetAssetBundleManifestObject(manifest);
    std::vector<std::string> loaded;
    for (const auto& b : bundles) {
      const int before = host->openBundles;
      try {
        FUZZ_CHECK(rmm.LoadAssetBundleDirectly(b) != nullptr);
        loaded.push_back(b);
      } catch (const CorvaneException&) {
        FUZZ_CHECK(host->openBundles == before);  // a failed load leaves nothing open
      }
    }
    // Loads only add references: every bundle loaded so far is still loaded.
    for (const auto& b : loaded) FUZZ_CHECK(rmm.GetLoadedAssetBundle(b) != nullptr && rmm.ReferencedCount(b) >= 1);
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) rmm.UnloadAssetBundle(*it);
    // A request for a bundle that is already loaded counts nothing, so releases in
    // any order may leave bundles open; the shutdown closes them all.
    rmm.Dispose();
    FUZZ_CHECK(host->openBundles == 0);
  }
  return 0;
}
