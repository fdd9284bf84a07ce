/*
 * Finds, decodes and caches content files under one root folder. Load tries the cache, then the
 * file list, which Index builds on first need, and passes the bytes through AssetReader. The list
 * and the cache are separate: Refresh renews just the list, while SetRoot drops both.
 */
#include "platform/host/assets/ResourceStore.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/host/assets/AssetReader.h"
#include "platform/host/engine/HostException.h"

namespace Host {

namespace {
std::filesystem::path DefaultRoot() {
  const char* env = std::getenv("CORVANE_RESOURCES");
  return env != nullptr && *env != '\0' ? std::filesystem::path(env) : std::filesystem::current_path() / "Resources";
}

bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  // Compares whole path parts, so "UI/../x" is refused while "a..b" passes.
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}
}  // namespace

ResourceStore::ResourceStore() : m_Root(DefaultRoot()) {}

void ResourceStore::SetRoot(std::filesystem::path root) {
  m_Root = std::move(root);
  m_Indexed = false;
  // Keys are relative to the root, so an old entry could answer for a different file in the new
  // folder.
  m_Cache.clear();
}

void ResourceStore::Index() {
  if (m_Indexed) return;
  // Set before the scan, so a missing folder counts as an empty list and is not looked at again
  // until Refresh or SetRoot.
  m_Indexed = true;
  m_Files.clear();
  std::error_code ec;
  if (!std::filesystem::is_directory(m_Root, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(m_Root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string rel = std::filesystem::relative(it->path(), m_Root, ec).generic_string();
    // The first file of a path wins, in a fixed (sorted) order.
    const std::string key = AssetReader::AssetPathOf(rel);
    auto found = m_Files.find(key);
    // Directory order is unspecified, so the smaller full path is kept: of "Login.json" and
    // "Login.txt", both "Login", the .json file wins.
    if (found == m_Files.end() || it->path() < found->second) m_Files[key] = it->path();
  }
}

std::shared_ptr<Asset> ResourceStore::Load(std::string_view path) {
  if (!SafeRelative(path)) return nullptr;
  if (auto it = m_Cache.find(path); it != m_Cache.end()) return it->second;
  Index();
  auto file = m_Files.find(path);
  if (file == m_Files.end()) return nullptr;
  std::ifstream in(file->second, std::ios::binary);
  if (!in) throw HostException("resource '" + std::string(path) + "': cannot read " + file->second.string());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string rel = std::filesystem::relative(file->second, m_Root).generic_string();
  const std::string name = std::filesystem::path(AssetReader::AssetPathOf(rel)).filename().string();
  const AssetKind kind = AssetReader::KindOf(rel, bytes);
  auto asset = AssetReader::Decode(kind, name, std::move(bytes), "resource '" + rel + "'");
  // Reached only after a successful decode, so a file that failed is read again on the next Load.
  m_Cache.emplace(std::string(path), asset);
  return asset;
}

size_t ResourceStore::UnloadUnusedAssets() {
  // A count of 1 means the cache holds the last reference.
  return std::erase_if(m_Cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace Host
