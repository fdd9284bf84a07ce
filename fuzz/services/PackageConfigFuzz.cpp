// Any bytes as a package config (after its signature, the config itself): it reads or
// raises CorvaneException; the version is the one written, every file name that
// resolves stays inside the data folder, and what is written reads back the same.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "framework/CorvaneException.h"
#include "framework/JsonUtils.h"
#include "fuzz/FuzzCheck.h"
#include "services/download/PackageConfig.h"
#include "services/download/PackageFileName.h"

using namespace Corvane;
namespace fs = std::filesystem;

namespace {

const fs::path& DataFolder() {
  static const fs::path folder = [] {
    std::string name = (fs::temp_directory_path() / "corvane_package_fuzz_XXXXXX").string();
    FUZZ_CHECK(::mkdtemp(name.data()) != nullptr);
    return fs::path(name) / "data";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  PackageConfig config;
  try {
    config = JsonUtils::JsonDeserialize<PackageConfig, nlohmann::ordered_json>(std::span<const uint8_t>(data, size));
  } catch (const CorvaneException&) {
    return 0;
  }
  // The version is the number written there, or 0 when there is none.
  const auto root = nlohmann::ordered_json::parse(data, data + size);
  if (root.contains("VersionCode")) {
    const auto& v = root.at("VersionCode");
    // A whole number from 0 to 2^32 - 1 is read as it is; any other is refused.
    if (v.is_number_float()) {
      const double d = v.get<double>();
      FUZZ_CHECK(d >= 0 && d <= 4294967295.0 && d == std::floor(d) &&
                 static_cast<std::uint32_t>(d) == config.VersionCode);
    } else {
      FUZZ_CHECK(v.is_number_unsigned() && v.get<std::uint64_t>() == config.VersionCode);
    }
  } else {
    FUZZ_CHECK(config.VersionCode == 0);
  }

  const fs::path root_folder = DataFolder().lexically_normal();
  for (const auto& item : config.LSPackageItem) {
    const auto resolved = PackageFileName::Resolve(DataFolder(), item.FileName);
    FUZZ_CHECK(resolved.has_value() == PackageFileName::IsPlainRelative(item.FileName));
    if (resolved) {
      const fs::path rel = resolved->lexically_relative(root_folder);
      FUZZ_CHECK(!rel.empty() && *rel.begin() != ".." && !rel.is_absolute());
      FUZZ_CHECK(config.Find(item.FileName) != nullptr);
    }
    // A name that is not ours never asks for a download; nothing is on disk here.
    FUZZ_CHECK(PackageConfig::IsNeedDownLoad(item, DataFolder()) == resolved.has_value());
  }

  const std::string text = JsonUtils::JsonSerialize_String<nlohmann::ordered_json>(config);
  const auto again = JsonUtils::JsonDeserialize_String<PackageConfig, nlohmann::ordered_json>(text);
  FUZZ_CHECK(again.VersionName == config.VersionName && again.VersionCode == config.VersionCode &&
             again.LSPackageItem.size() == config.LSPackageItem.size());
  for (std::size_t i = 0; i < again.LSPackageItem.size(); ++i)
    FUZZ_CHECK(again.LSPackageItem[i].FileName == config.LSPackageItem[i].FileName &&
               again.LSPackageItem[i].MD5 == config.LSPackageItem[i].MD5);
  return 0;
}
