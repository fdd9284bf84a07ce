#pragma once
// File names from a downloaded package config are plain relative names: not
// empty, not absolute, no ".." or "." step, no backslash, no NUL, no empty step,
// and no step named as the download's private folder, so that no package file can
// be one of the download's own files. Resolve gives the path inside the folder, or
// none for any other name.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Corvane {

class PackageFileName {
 public:
  // The folder in the data folder (and in no package) where the download keeps its
  // temporary and staged files.
  static constexpr std::string_view PrivateFolder = ".corvane-download";

  PackageFileName() = delete;

  static bool IsPlainRelative(std::string_view name);
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace Corvane
