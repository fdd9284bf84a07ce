#pragma once
// The manifest of a set of bundles: every bundle with the complete list of the
// bundles it needs (dependencies of dependencies included), in load order.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/assets/Asset.h"

namespace Host {

class AssetBundleManifest final : public AssetOf<AssetBundleManifest> {
 public:
  static constexpr const char* kAssetName = "AssetBundleManifest";

  std::vector<std::string> GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, deps] : m_Dependencies) names.push_back(name);
    return names;
  }
  // Empty for a bundle it does not list.
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const {
    auto it = m_Dependencies.find(bundle);
    return it != m_Dependencies.end() ? it->second : std::vector<std::string>{};
  }
  void Set(std::string bundle, std::vector<std::string> dependencies) {
    m_Dependencies[std::move(bundle)] = std::move(dependencies);
  }
  const std::map<std::string, std::vector<std::string>, std::less<>>& All() const { return m_Dependencies; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> m_Dependencies;
};

}  // namespace Host
