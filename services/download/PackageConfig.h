#pragma once
// The package config: the version of the downloadable content and every file of it
// with its MD5 text (MD5Tool's form). Members keep their JSON names.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Corvane {

struct PackageConfig {
  struct PackageItem {
    std::string FileName;  // relative to the download base address and the data folder
    std::string MD5;
  };

  std::string VersionName;
  uint32_t VersionCode = 0;
  std::vector<PackageItem> LSPackageItem;

  // True when the local copy of the item in the data folder is missing or its MD5
  // text differs (case-sensitive). A name that is not a plain relative name is
  // never needed: it is not ours to write.
  static bool IsNeedDownLoad(const PackageItem& item, const std::filesystem::path& dataFolder);
  // True when no item needs downloading (an empty list counts as complete).
  bool IsCompleted(const std::filesystem::path& dataFolder) const;
  const PackageItem* Find(const std::string& fileName) const;
};

void to_json(nlohmann::ordered_json& j, const PackageConfig::PackageItem& item);
void from_json(const nlohmann::ordered_json& j, PackageConfig::PackageItem& item);
void to_json(nlohmann::ordered_json& j, const PackageConfig& config);
void from_json(const nlohmann::ordered_json& j, PackageConfig& config);
void to_json(nlohmann::json& j, const PackageConfig& config);
void from_json(const nlohmann::json& j, PackageConfig& config);

}  // namespace Corvane
