#pragma once
// Where the tests find the built sample package and the key the client checks it with.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/EntrySettings.h"
#include "services/download/PackageSignature.h"

namespace Corvane::Testing {

inline std::filesystem::path SamplePackageFolder() { return CORVANE_SAMPLE_PACKAGE_DIR; }

inline std::filesystem::path SourceFolder() {
  const char* dir = std::getenv("CORVANE_SOURCE_DIR");
  if (dir == nullptr) throw std::runtime_error("CORVANE_SOURCE_DIR is not set");
  return dir;
}

// The public key of the client's settings file, as the client parses it.
inline PackageSignature::PublicKey ClientPublicKey() {
  const auto settings = GameMain::EntrySettings::Load(SourceFolder() / "data" / "Client.json");
  const auto key = PackageSignature::ParsePublicKey(settings.PackagePublicKey);
  if (!key) throw std::runtime_error("data/Client.json has no valid PackagePublicKey");
  return *key;
}

}  // namespace Corvane::Testing
