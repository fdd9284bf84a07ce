#pragma once
// The index of an asset bundle: the entry "index.json" of the bundle's zip file.
//
//   {"format": 1, "bundle": "ui",
//    "assets": [{"name": "Panel", "path": "Login/Panel", "kind": "template",
//                "entry": "assets/Login/Panel.prefab.json", "size": 812}]}
//
// Bundles come from downloads, so Parse trusts nothing: every field is checked
// and an error names the bundle.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/assets/AssetReader.h"

namespace Host {

struct BundleEntry {
  std::string name;   // file name without its kind suffix ("Panel")
  std::string path;   // path in the content folder, same rule ("Login/Panel")
  AssetKind kind = AssetKind::Text;
  std::string entry;  // zip entry holding the payload
  uint64_t size = 0;  // payload bytes
};

class BundleIndex {
 public:
  static constexpr const char* kEntryName = "index.json";
  static constexpr int kFormat = 1;
  static constexpr uint64_t kMaxPayload = 64ull << 20;
  static constexpr size_t kMaxAssets = 100000;

  static BundleIndex Parse(std::string_view text, const std::string& bundleName);
  std::string ToJson() const;

  const std::string& Bundle() const { return m_Bundle; }
  const std::vector<BundleEntry>& Entries() const { return m_Entries; }
  // By name, else by path; null when neither matches.
  const BundleEntry* Find(std::string_view nameOrPath) const;

  void SetBundle(std::string name) { m_Bundle = std::move(name); }
  void Add(BundleEntry entry) { m_Entries.push_back(std::move(entry)); }

 private:
  std::string m_Bundle;
  std::vector<BundleEntry> m_Entries;
};

}  // namespace Host
