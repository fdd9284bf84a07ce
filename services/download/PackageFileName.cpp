#include "services/download/PackageFileName.h"

namespace Corvane {

bool PackageFileName::IsPlainRelative(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  if (name.find(':') != std::string_view::npos) return false;  // no drive or scheme
  size_t start = 0;
  while (start <= name.size()) {
    const size_t end = std::min(name.find('/', start), name.size());
    const std::string_view step = name.substr(start, end - start);
    if (step.empty() || step == "." || step == ".." || step == PrivateFolder) return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> PackageFileName::Resolve(const std::filesystem::path& folder,
                                                              std::string_view name) {
  if (!IsPlainRelative(name)) return std::nullopt;
  const std::filesystem::path root = folder.lexically_normal();
  std::filesystem::path full = (root / std::filesystem::path(name)).lexically_normal();
  // A plain name cannot climb out; this keeps the promise should the rules change.
  const auto rel = full.lexically_relative(root);
  if (rel.empty() || *rel.begin() == "..") return std::nullopt;
  return full;
}

}  // namespace Corvane
