#include "services/download/PackageVerifier.h"

#include "framework/DebugHandler.h"
#include "framework/FileTool.h"
#include "framework/JsonUtils.h"
#include "framework/MD5Tool.h"
#include "services/download/PackageFileName.h"
#include "services/download/PackageStore.h"

namespace Corvane {

namespace {

std::optional<PackageConfig> LoadConfig(const std::filesystem::path& folder, const std::string& configName,
                                        const PackageSignature::PublicKey& key) {
  const auto configPath = PackageFileName::Resolve(folder, configName);
  if (!configPath) return std::nullopt;
  const auto config = FileTool::GetDataFromFile(*configPath);
  const auto signature = FileTool::GetDataFromFile(configPath->string() + PackageSignature::SignatureExt);
  if (!config || !signature || !PackageSignature::Verify(*config, *signature, key)) {
    DebugHandler::LogError("Package config " + configPath->string() + " is missing or not signed");
    return std::nullopt;
  }
  try {
    return JsonUtils::JsonDeserialize<PackageConfig, nlohmann::ordered_json>(*config);
  } catch (const std::exception& e) {
    DebugHandler::LogError("Package config " + configPath->string() + ": " + e.what());
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& folder, const std::string& configName,
                                             const PackageSignature::PublicKey& key, const std::string& fileName) {
  const auto config = LoadConfig(folder, configName, key);
  if (!config) return std::nullopt;
  const PackageConfig::PackageItem* item = config->Find(fileName);
  const auto path = PackageFileName::Resolve(folder, fileName);
  if (!item || !path) {
    DebugHandler::LogError("Package file " + fileName + " is not in the package config");
    return std::nullopt;
  }
  auto bytes = FileTool::GetDataFromFile(*path);
  if (!bytes || MD5Tool::GetMD5(*bytes) != item->MD5) {
    DebugHandler::LogError("Package file " + path->string() + " does not match the package config");
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::optional<PackageConfig> PackageVerifier::LoadVerifiedConfig(const std::filesystem::path& folder,
                                                                 const std::string& configName,
                                                                 const PackageSignature::PublicKey& key) {
  return PackageStore(folder).ReadCurrent([&] { return LoadConfig(folder, configName, key); });
}

std::optional<std::vector<uint8_t>> PackageVerifier::ReadVerifiedFile(const std::filesystem::path& folder,
                                                                      const std::string& configName,
                                                                      const PackageSignature::PublicKey& key,
                                                                      const std::string& fileName) {
  // Config and file from the same package: no switch runs in between.
  return PackageStore(folder).ReadCurrent([&] { return ReadFile(folder, configName, key, fileName); });
}

}  // namespace Corvane
