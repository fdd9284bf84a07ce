/*
 * Reads a packaged file whole into memory from the first folder that has it.
 */
#include "tools/client/PackagedFiles.h"

#include <fstream>
#include <iterator>

#include "services/download/PackageFileName.h"

namespace Corvane::Client {

std::optional<std::vector<uint8_t>> PackagedFiles::LoadResData(const std::string& path) {
  for (const auto& folder : m_Folders) {
    const auto file = PackageFileName::Resolve(folder, path);
    // A name that does not resolve, a missing file or one that cannot be opened only moves the
    // search to the next folder.
    if (!file || !std::filesystem::is_regular_file(*file)) continue;
    std::ifstream in(*file, std::ios::binary);
    if (!in) continue;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return std::nullopt;
}

}  // namespace Corvane::Client
