/*
 * Collects payloads in memory and writes them as one zip file. Add and AddManifest fill m_Items;
 * Write then derives the index from those items and stores it ahead of the payloads. WriteToMemory
 * runs Write on a temporary file and reads it back. Writing changes no members, so one writer can
 * write more than once.
 */
#include "platform/host/assets/BundleWriter.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "platform/host/assets/AssetBundleManifest.h"
#include "platform/host/assets/BundleIndex.h"
#include "platform/host/engine/HostException.h"

namespace Host {

namespace {
constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the first date zip can hold

// The final 0 for zip_source_buffer leaves the bytes with the caller. libzip reads them as late as
// zip_close, so `bytes` must live until then; in Write, indexText and m_Items do.
void AddEntry(zip* archive, const std::string& name, const std::string& bytes, const std::string& where) {
  zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  if (src == nullptr) throw HostException(where + ": " + zip_strerror(archive));
  const zip_int64_t at = zip_file_add(archive, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (at < 0) {
    // zip_file_add takes over the source only when it succeeds, so a failed add has to free it
    // here.
    zip_source_free(src);
    throw HostException(where + ": " + zip_strerror(archive));
  }
  zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
  zip_file_set_mtime(archive, static_cast<zip_uint64_t>(at), kEntryTime, 0);
}
}  // namespace

void BundleWriter::Add(const std::string& name, const std::string& fileName, std::string bytes) {
  const AssetKind kind = AssetReader::KindOf(fileName, bytes);
  // The decoded asset is dropped; the call is made for its checks. Text has no format to check.
  if (kind != AssetKind::Text)
    AssetReader::Decode(kind, name, bytes, "bundle '" + m_Bundle + "': " + fileName);  // throws when bad
  m_Items.push_back({name, fileName, "assets/" + fileName, std::move(bytes), false, kind});
}

void BundleWriter::AddManifest(const std::map<std::string, std::vector<std::string>>& dependencies) {
  nlohmann::ordered_json json;
  json["bundles"] = nlohmann::ordered_json::object();
  for (const auto& [bundle, deps] : dependencies) json["bundles"][bundle] = deps;
  // Sets the kind directly, because this JSON has no "type" and KindOf would call it text.
  m_Items.push_back({AssetBundleManifest::kAssetName, AssetBundleManifest::kAssetName,
                     std::string("assets/") + AssetBundleManifest::kAssetName, json.dump(1), true, AssetKind::Manifest});
}

std::string BundleWriter::WriteToMemory() const {
  // The object's address in the file name keeps two live writers of one process apart, even for
  // the same bundle name.
  const auto tmp = std::filesystem::temp_directory_path() /
                   ("bundle-" + std::to_string(reinterpret_cast<uintptr_t>(this)) + "-" + m_Bundle);
  Write(tmp);
  std::ifstream in(tmp, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(tmp);
  return bytes;
}

void BundleWriter::Write(const std::filesystem::path& path) const {
  const std::string where = "bundle '" + m_Bundle + "' (" + path.string() + ")";
  BundleIndex index;
  index.SetBundle(m_Bundle);
  for (const Item& item : m_Items) {
    BundleEntry e;
    e.kind = item.kind;
    e.path = item.manifest ? item.fileName : AssetReader::AssetPathOf(item.fileName);
    e.name = item.name;
    e.entry = item.entry;
    e.size = item.bytes.size();
    index.Add(std::move(e));
  }
  const std::string indexText = index.ToJson();
  std::error_code ec;
  std::filesystem::remove(path, ec);
  int code = 0;
  zip* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (archive == nullptr) throw HostException(where + ": cannot create");
  try {
    AddEntry(archive, BundleIndex::kEntryName, indexText, where);
    for (const Item& item : m_Items) AddEntry(archive, item.entry, item.bytes, where);
  } catch (...) {
    // Frees the archive without writing it.
    zip_discard(archive);
    throw;
  }
  // The file is really written here, so disk errors show up at this point. A failed close leaves
  // the archive open, and its message must be copied before the discard frees it.
  if (zip_close(archive) != 0) {
    const std::string why = zip_strerror(archive);
    zip_discard(archive);
    throw HostException(where + ": " + why);
  }
}

}  // namespace Host
