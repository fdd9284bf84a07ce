#pragma once
// Checks stored package files against the stored, signed package config, for code
// that is about to use a file (the hot-fix host before it loads its module).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "services/download/PackageConfig.h"
#include "services/download/PackageSignature.h"

namespace Corvane {

class PackageVerifier {
 public:
  PackageVerifier() = delete;

  // The stored config when its stored signature is valid for the key and it parses.
  // Both read the current package (PackageStore::ReadCurrent): a marked switch to a
  // staged package is finished first.
  static std::optional<PackageConfig> LoadVerifiedConfig(const std::filesystem::path& folder,
                                                         const std::string& configName,
                                                         const PackageSignature::PublicKey& key);
  // The bytes of a stored package file when the verified config lists it and the
  // MD5 text of exactly these bytes matches; read once, so what was checked is what
  // the caller uses. None (and an error in the log) otherwise.
  static std::optional<std::vector<uint8_t>> ReadVerifiedFile(const std::filesystem::path& folder,
                                                              const std::string& configName,
                                                              const PackageSignature::PublicKey& key,
                                                              const std::string& fileName);
};

}  // namespace Corvane
