#pragma once
// File names from a downloaded package config are plain relative names: not
// empty, not absolute, no ".." or "." step, no backslash, no NUL, no empty step.
// Resolve gives the path inside the folder, or none for any other name.
#include <filesystem>
#include <optional>
#include <string_view>

namespace Corvane {

class PackageFileName {
 public:
  PackageFileName() = delete;

  static bool IsPlainRelative(std::string_view name);
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder, std::string_view name);
};

}  // namespace Corvane
