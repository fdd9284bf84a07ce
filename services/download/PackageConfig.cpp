#include "services/download/PackageConfig.h"

#include "framework/MD5Tool.h"
#include "services/download/PackageFileName.h"

namespace Corvane {

bool PackageConfig::IsNeedDownLoad(const PackageItem& item, const std::filesystem::path& dataFolder) {
  const auto local = PackageFileName::Resolve(dataFolder, item.FileName);
  if (!local) return false;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*local, ec)) return true;
  return MD5Tool::GetFileMD5(*local) != item.MD5;
}

bool PackageConfig::IsCompleted(const std::filesystem::path& dataFolder) const {
  for (const auto& item : LSPackageItem) {
    if (IsNeedDownLoad(item, dataFolder)) return false;
  }
  return true;
}

const PackageConfig::PackageItem* PackageConfig::Find(const std::string& fileName) const {
  for (const auto& item : LSPackageItem) {
    if (item.FileName == fileName) return &item;
  }
  return nullptr;
}

void to_json(nlohmann::ordered_json& j, const PackageConfig::PackageItem& item) {
  j = nlohmann::ordered_json{{"FileName", item.FileName}, {"MD5", item.MD5}};
}

void from_json(const nlohmann::ordered_json& j, PackageConfig::PackageItem& item) {
  item.FileName = j.value("FileName", std::string());
  item.MD5 = j.value("MD5", std::string());
}

void to_json(nlohmann::ordered_json& j, const PackageConfig& config) {
  j = nlohmann::ordered_json{{"VersionName", config.VersionName},
                             {"VersionCode", config.VersionCode},
                             {"LSPackageItem", config.LSPackageItem}};
}

void from_json(const nlohmann::ordered_json& j, PackageConfig& config) {
  config.VersionName = j.value("VersionName", std::string());
  config.VersionCode = j.value("VersionCode", uint32_t{0});
  config.LSPackageItem.clear();
  if (j.contains("LSPackageItem") && !j.at("LSPackageItem").is_null()) {
    config.LSPackageItem = j.at("LSPackageItem").get<std::vector<PackageConfig::PackageItem>>();
  }
}

void to_json(nlohmann::json& j, const PackageConfig& config) {
  nlohmann::ordered_json o = config;
  j = nlohmann::json::parse(o.dump());
}

void from_json(const nlohmann::json& j, PackageConfig& config) {
  from_json(nlohmann::ordered_json::parse(j.dump()), config);
}

}  // namespace Corvane
