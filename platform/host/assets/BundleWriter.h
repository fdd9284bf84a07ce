#pragma once
// Writes asset bundles: the bundle tool builds them from content folders, tests
// build small ones. Payloads are stored uncompressed, so loading an asset costs
// about what reading its file does; entries carry a fixed date, so the same
// content gives the same bytes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/host/assets/AssetReader.h"

namespace Host {

class BundleWriter {
 public:
  explicit BundleWriter(std::string bundleName) : m_Bundle(std::move(bundleName)) {}

  // An asset under `name`, from the content file `fileName` ("UI/Login.json"); its
  // kind follows from the file (AssetReader). Typed payloads are decoded here, so a
  // bad one fails the build of the bundle, naming it.
  void Add(const std::string& name, const std::string& fileName, std::string bytes);
  // The manifest asset "AssetBundleManifest" (for the manifest bundle).
  void AddManifest(const std::map<std::string, std::vector<std::string>>& dependencies);

  // Writes the zip file; HostException naming the file on failure.
  void Write(const std::filesystem::path& path) const;
  std::string WriteToMemory() const;

 private:
  struct Item {
    std::string name;
    std::string fileName;
    std::string entry;
    std::string bytes;
    bool manifest = false;
    AssetKind kind = AssetKind::Text;
  };
  std::string m_Bundle;
  std::vector<Item> m_Items;
};

}  // namespace Host
