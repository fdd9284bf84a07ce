#pragma once
// The manifest of all bundles: each bundle's complete dependency list.
#include <map>
#include <string>
#include <vector>

#include "services/resources/HostAsset.h"

namespace Corvane {

class AssetBundleManifest : public HostAsset {
 public:
  void SetDependencies(const std::string& bundle, std::vector<std::string> dependencies) {
    m_Dependencies[bundle] = std::move(dependencies);
  }
  // Every bundle the named one needs, directly or not, in the manifest's order.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const {
    auto it = m_Dependencies.find(bundle);
    return it == m_Dependencies.end() ? std::vector<std::string>{} : it->second;
  }

 private:
  std::map<std::string, std::vector<std::string>> m_Dependencies;
};

}  // namespace Corvane
