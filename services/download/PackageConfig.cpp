#include "services/download/PackageConfig.h"

#include <cmath>
#include <limits>
#include <stdexcept>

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

namespace {

// A whole number from 0 to 2^32 - 1. The JSON library casts any other number into
// the field, so a negative code would be read as a huge version (and a negative
// fraction is undefined behaviour); such a config is refused.
uint32_t ReadVersionCode(const nlohmann::ordered_json& j) {
  auto it = j.find("VersionCode");
  if (it == j.end()) return 0;
  if (it->is_number_unsigned() && it->get<uint64_t>() <= std::numeric_limits<uint32_t>::max())
    return static_cast<uint32_t>(it->get<uint64_t>());
  if (it->is_number_float()) {
    const double v = it->get<double>();
    if (v >= 0 && v <= std::numeric_limits<uint32_t>::max() && v == std::floor(v)) return static_cast<uint32_t>(v);
  }
  throw std::out_of_range("VersionCode is not a whole number from 0 to 4294967295: " + it->dump());
}

}  // namespace

void from_json(const nlohmann::ordered_json& j, PackageConfig& config) {
  config.VersionName = j.value("VersionName", std::string());
  config.VersionCode = ReadVersionCode(j);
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
