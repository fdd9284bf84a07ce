#include "platform/host/assets/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/host/assets/AssetReader.h"
#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"

namespace Host {

namespace {
struct State {
  std::filesystem::path root;
  bool indexed = false;
  std::map<std::string, std::filesystem::path, std::less<>> files;  // asset path -> file
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;

  State() {
    const char* env = std::getenv("CORVANE_RESOURCES");
    root = env != nullptr && *env != '\0' ? std::filesystem::path(env) : std::filesystem::current_path() / "Resources";
  }
};

State& S() {
  static State state;
  return state;
}

bool SafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  for (const auto& part : std::filesystem::path(path))
    if (part == "..") return false;
  return true;
}

void Index() {
  State& s = S();
  if (s.indexed) return;
  s.indexed = true;
  s.files.clear();
  std::error_code ec;
  if (!std::filesystem::is_directory(s.root, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(s.root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string rel = std::filesystem::relative(it->path(), s.root, ec).generic_string();
    // The first file of a path wins, in a fixed (sorted) order.
    const std::string key = AssetReader::AssetPathOf(rel);
    auto found = s.files.find(key);
    if (found == s.files.end() || it->path() < found->second) s.files[key] = it->path();
  }
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  State& s = S();
  s.root = std::move(root);
  s.indexed = false;
  s.cache.clear();
}

const std::filesystem::path& Resources::Root() { return S().root; }

void Resources::Refresh() { S().indexed = false; }

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
  if (!SafeRelative(path)) return nullptr;
  State& s = S();
  if (auto it = s.cache.find(path); it != s.cache.end()) return it->second;
  Index();
  auto file = s.files.find(path);
  if (file == s.files.end()) return nullptr;
  std::ifstream in(file->second, std::ios::binary);
  if (!in) throw HostException("resource '" + std::string(path) + "': cannot read " + file->second.string());
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string rel = std::filesystem::relative(file->second, s.root).generic_string();
  const std::string name = std::filesystem::path(AssetReader::AssetPathOf(rel)).filename().string();
  const AssetKind kind = AssetReader::KindOf(rel, bytes);
  auto asset = AssetReader::Decode(kind, name, std::move(bytes), "resource '" + rel + "'");
  s.cache.emplace(std::string(path), asset);
  return asset;
}

std::unique_ptr<ResourceRequest> Resources::LoadAsync(std::string path) {
  return std::make_unique<ResourceRequest>(std::move(path));
}

size_t Resources::UnloadUnusedAssets() {
  return std::erase_if(S().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

size_t Resources::CachedCount() { return S().cache.size(); }

ResourceRequest::ResourceRequest(std::string path)
    : m_Path(std::move(path)), m_StartFrame(Engine::Current().GetTime().FrameCount()) {}

bool ResourceRequest::IsDone() {
  if (m_Done) return true;
  if (Engine::Current().GetTime().FrameCount() <= m_StartFrame) return false;
  m_Done = true;
  try {
    m_Asset = Resources::Load(m_Path);
  } catch (const HostException& e) {
    m_Error = e.what();
  }
  return true;
}

std::shared_ptr<Asset> ResourceRequest::GetAsset() {
  IsDone();
  return m_Asset;
}

}  // namespace Host
