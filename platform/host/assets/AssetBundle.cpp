/*
 * Opens zip bundles from disk or memory and serves decoded assets from them. Both loaders end in
 * Finish, which takes over the archive, parses the index and checks that the listed entries exist.
 * A load then goes from index lookup through a full read and decode into a cache keyed by path.
 * Failures while opening come back as null with a text, while a bad payload throws HostException
 * later. The async forms start no thread: they compare frame counts, and the work runs inside the
 * caller's own call.
 */
#include "platform/host/assets/AssetBundle.h"

#include <zip.h>

#include "platform/host/engine/Engine.h"
#include "platform/host/engine/HostException.h"

namespace Host {

namespace {
std::string ZipError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a std::string because the text belongs to the error object and goes with
  // zip_error_fini.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

bool Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return false;
}

// Reads a whole entry, checking that it has exactly the expected size.
bool ReadWhole(zip* archive, zip_int64_t index, uint64_t expected, std::string& out, std::string& why) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0) {
    why = "cannot read its size";
    return false;
  }
  // Compared before the buffer is sized, so a payload that disagrees with the index costs no
  // allocation.
  if (st.size != expected) {
    why = "has " + std::to_string(st.size) + " bytes, the index says " + std::to_string(expected);
    return false;
  }
  zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
  if (file == nullptr) {
    why = zip_strerror(archive);
    return false;
  }
  out.resize(expected);
  uint64_t got = 0;
  // zip_fread may deliver less than asked, so it is repeated until the size is reached; zero or a
  // negative count means end of data or an error.
  while (got < expected) {
    const zip_int64_t n = zip_fread(file, out.data() + got, expected - got);
    if (n <= 0) break;
    got += static_cast<uint64_t>(n);
  }
  // Asking for one byte more shows an entry that is longer than stated, and takes libzip to the
  // end of the data, where it verifies the checksum.
  char extra;
  const bool trailing = got == expected && zip_fread(file, &extra, 1) > 0;
  const bool closed = zip_fclose(file) == 0;  // also reports a bad checksum
  if (got != expected || trailing || !closed) {
    why = "is truncated or corrupt";
    return false;
  }
  return true;
}
}  // namespace

// Frees the archive without writing anything back, which suits bundles opened read-only.
void AssetBundle::ZipCloser::operator()(zip* archive) const { zip_discard(archive); }

// Members are destroyed in reverse order of declaration, so m_Zip closes before the m_Memory bytes
// it may read from.
AssetBundle::~AssetBundle() = default;

std::unique_ptr<AssetBundle> AssetBundle::Finish(std::unique_ptr<AssetBundle> bundle, zip* archive,
                                                 const std::string& name, std::string* error) {
  bundle->m_Name = name;
  // From here the bundle owns the archive, so each early return below also closes it.
  bundle->m_Zip.reset(archive);
  const zip_int64_t at = zip_name_locate(archive, BundleIndex::kEntryName, 0);
  if (at < 0) {
    Fail(error, "bundle '" + name + "': no " + BundleIndex::kEntryName);
    return nullptr;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  // The index has no stated size to be held against, so kMaxPayload limits what ReadWhole may
  // allocate for it.
  if (zip_stat_index(archive, static_cast<zip_uint64_t>(at), 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0 ||
      st.size > BundleIndex::kMaxPayload) {
    Fail(error, "bundle '" + name + "': unreadable " + BundleIndex::kEntryName);
    return nullptr;
  }
  std::string text, why;
  if (!ReadWhole(archive, at, st.size, text, why)) {
    Fail(error, "bundle '" + name + "': " + BundleIndex::kEntryName + " " + why);
    return nullptr;
  }
  // Parse reports by exception, but the loaders promise null and a text, so it is converted here.
  try {
    bundle->m_Index = BundleIndex::Parse(text, name);
  } catch (const HostException& e) {
    Fail(error, e.what());
    return nullptr;
  }
  // Only presence is checked at this point; size and checksum wait until an entry is read, which
  // keeps opening cheap.
  for (const BundleEntry& e : bundle->m_Index.Entries()) {
    if (zip_name_locate(archive, e.entry.c_str(), 0) < 0) {
      Fail(error, "bundle '" + name + "': asset '" + e.path + "' has no entry '" + e.entry + "'");
      return nullptr;
    }
  }
  return bundle;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::string* error) {
  const std::string name = path.filename().string();
  int code = 0;
  zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (archive == nullptr) {
    Fail(error, "bundle '" + name + "' (" + path.string() + "): " + ZipError(code));
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot be used.
  return Finish(std::unique_ptr<AssetBundle>(new AssetBundle()), archive, name, error);
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, const std::string& name,
                                                         std::string* error) {
  std::unique_ptr<AssetBundle> bundle(new AssetBundle());
  // The zip source neither copies nor frees the buffer (the 0 below), so the bytes must live in
  // the bundle, at a fixed address, for as long as the archive.
  bundle->m_Memory.assign(bytes.begin(), bytes.end());
  zip_error_t zerr;
  zip_error_init(&zerr);
  zip_source_t* source = zip_source_buffer_create(bundle->m_Memory.data(), bundle->m_Memory.size(), 0, &zerr);
  if (source == nullptr) {
    Fail(error, "bundle '" + name + "': " + zip_error_strerror(&zerr));
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
  if (archive == nullptr) {
    // libzip takes over the source only when the open succeeds, so after a failure it has to be
    // freed here.
    zip_source_free(source);
    Fail(error, "bundle '" + name + "': " + zip_error_strerror(&zerr));
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_error_fini(&zerr);
  return Finish(std::move(bundle), archive, name, error);
}

std::unique_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path) {
  return std::make_unique<AssetBundleCreateRequest>(path);
}

// Yields full paths in index order, not the short names that lookups accept as well.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& e : m_Index.Entries()) names.push_back(e.path);
  return names;
}

std::string AssetBundle::ReadEntry(const BundleEntry& entry) {
  const zip_int64_t at = zip_name_locate(m_Zip.get(), entry.entry.c_str(), 0);
  // The preset reason covers a failed lookup; ReadWhole replaces it with its own when it fails.
  std::string bytes, why = "is missing";
  if (at < 0 || !ReadWhole(m_Zip.get(), at, entry.size, bytes, why))
    throw HostException("bundle '" + m_Name + "': asset '" + entry.path + "' " + why);
  return bytes;
}

// Bypasses the asset cache and reads the archive on each call. After Unload it throws, where
// LoadAsset returns null.
std::string AssetBundle::ReadBytes(std::string_view nameOrPath) {
  const BundleEntry* e = m_Unloaded ? nullptr : m_Index.Find(nameOrPath);
  if (e == nullptr) throw HostException("bundle '" + m_Name + "': no asset '" + std::string(nameOrPath) + "'");
  return ReadEntry(*e);
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view nameOrPath) {
  if (m_Unloaded) return nullptr;
  const BundleEntry* e = m_Index.Find(nameOrPath);
  if (e == nullptr) return nullptr;
  // Keyed by the entry's path, so asking by name or by path gives the same shared object.
  if (auto it = m_Loaded.find(e->path); it != m_Loaded.end()) return it->second;
  // An exception here leaves the cache untouched, so a later call tries again.
  auto asset = AssetReader::Decode(e->kind, e->name, ReadEntry(*e), "bundle '" + m_Name + "': " + e->entry);
  m_Loaded.emplace(e->path, asset);
  return asset;
}

// A read failure becomes the request's error text; an asset the bundle does not hold gives null
// with no text.
std::unique_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view nameOrPath) {
  try {
    return std::make_unique<AssetBundleRequest>(LoadAsset(nameOrPath), std::string());
  } catch (const HostException& e) {
    return std::make_unique<AssetBundleRequest>(nullptr, e.what());
  }
}

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<Host::Asset> asset, std::string error)
    : m_Asset(std::move(asset)), m_Error(std::move(error)), m_StartFrame(Engine::Current().GetTime().FrameCount()) {}

// Strictly greater: a request made in frame 10 is done from frame 11, even though its asset is
// already there.
bool AssetBundleRequest::IsDone() const { return Engine::Current().GetTime().FrameCount() > m_StartFrame; }

// Drops just the bundle's own references; the archive stays open until the bundle is destroyed.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
  m_Loaded.clear();
  m_Unloaded = true;
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::filesystem::path path)
    : m_Path(std::move(path)), m_StartFrame(Engine::Current().GetTime().FrameCount()) {}

bool AssetBundleCreateRequest::IsDone() {
  if (m_Done) return true;
  if (Engine::Current().GetTime().FrameCount() <= m_StartFrame) return false;
  // The file is opened inside this poll, which blocks the caller for that long. m_Done is set even
  // on failure, so a failed open is not repeated.
  m_Bundle = AssetBundle::LoadFromFile(m_Path, &m_Error);
  m_Done = true;
  return true;
}

std::unique_ptr<AssetBundle> AssetBundleCreateRequest::TakeBundle() {
  // Polls once itself, so a caller may skip IsDone. The result is null in the frame of the
  // request, and again after the bundle has been taken.
  IsDone();
  return std::move(m_Bundle);
}

}  // namespace Host
