/*
 * Reads and writes the JSON index of a bundle and looks entries up in it. Parse checks the
 * document field by field and returns an index only when all of it holds; ToJson writes the same
 * keys from entries gathered through Add. Add itself checks nothing, so the limits and the unique
 * paths are enforced on reading.
 */
#include "platform/host/assets/BundleIndex.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/host/engine/HostException.h"
#include "platform/host/scene/JsonFields.h"

namespace Host {

BundleIndex BundleIndex::Parse(std::string_view text, const std::string& bundleName) {
  const std::string where = "bundle '" + bundleName + "': " + kEntryName;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw HostException(where + ": not valid JSON");
  JsonFields f(json, where);
  f.AllowOnly({"format", "bundle", "assets"});
  if (!f.Has("format") || f.Int("format") != kFormat) f.Fail("format", "must be " + std::to_string(kFormat));
  BundleIndex index;
  index.m_Bundle = f.String("bundle", bundleName);
  const auto& assets = f.Array("assets");
  if (assets.size() > kMaxAssets) f.Fail("assets", "too many assets");
  std::set<std::string, std::less<>> paths;
  for (size_t i = 0; i < assets.size(); ++i) {
    JsonFields a(assets[i], f.At("assets/" + std::to_string(i)));
    a.AllowOnly({"name", "path", "kind", "entry", "size"});
    BundleEntry e;
    e.name = a.String("name");
    e.path = a.String("path", e.name);
    e.entry = a.String("entry");
    if (e.name.empty()) a.Fail("name", "must not be empty");
    if (e.entry.empty()) a.Fail("entry", "must not be empty");
    if (!AssetReader::KindFromName(a.String("kind", "text"), e.kind)) a.Fail("kind", "is not a known kind");
    if (!a.Has("size")) a.Fail("size", "is missing");
    // Indexing a const json needs the key to exist, hence the Has test before it.
    const auto& size = assets[i]["size"];
    // A negative number would wrap to a huge one in the unsigned read below. A fraction such as
    // 812.5 fails both tests.
    if (!size.is_number_unsigned() && !(size.is_number_integer() && size.get<int64_t>() >= 0))
      a.Fail("size", "must be a byte count");
    e.size = size.get<uint64_t>();
    if (e.size > kMaxPayload) a.Fail("size", "is too large");
    // Paths must be unique, names need not be: "Login/Panel" and "Shop/Panel" may both be named
    // "Panel".
    if (!paths.insert(e.path).second) a.Fail("path", "appears twice");
    index.m_Entries.push_back(std::move(e));
  }
  return index;
}

std::string BundleIndex::ToJson() const {
  // The ordered type keeps keys in the order they are added instead of sorting them.
  nlohmann::ordered_json json;
  json["format"] = kFormat;
  json["bundle"] = m_Bundle;
  json["assets"] = nlohmann::ordered_json::array();
  for (const auto& e : m_Entries) {
    json["assets"].push_back({{"name", e.name},
                              {"path", e.path},
                              {"kind", AssetReader::KindName(e.kind)},
                              {"entry", e.entry},
                              {"size", e.size}});
  }
  return json.dump(1);
}

// Names are tried over all entries before any path, so a name match wins even over an earlier
// entry's path. Among equal names the first entry is returned.
const BundleEntry* BundleIndex::Find(std::string_view nameOrPath) const {
  for (const auto& e : m_Entries)
    if (e.name == nameOrPath) return &e;
  for (const auto& e : m_Entries)
    if (e.path == nameOrPath) return &e;
  return nullptr;
}

}  // namespace Host
