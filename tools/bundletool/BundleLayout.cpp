/*
 * Turns a JSON layout into checked bundle records and expands direct dependencies into full,
 * ordered lists. Read first gathers all bundles and their names, then checks the dependencies in a
 * second pass, since a bundle may name one listed after it. It ends by running AllDependencies
 * just for its cycle check. AllDependencies in turn relies on the unique, known names that Read
 * has established.
 */
#include "tools/bundletool/BundleLayout.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/host/engine/HostException.h"
#include "platform/host/scene/JsonFields.h"

namespace BundleTool {

using Host::HostException;
using Host::JsonFields;

namespace {
// Compares whole path components, so "a/../b" is refused while "a..b/c" passes. Backslashes and
// embedded NULs are refused anywhere in the text.
bool PlainRelative(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  for (const auto& part : std::filesystem::path(path))
    if (part == ".." || part == ".") return false;
  return true;
}

// One component only: the tool joins this name to the output folder to get the bundle's file.
bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && PlainRelative(name);
}
}  // namespace

BundleLayout BundleLayout::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw HostException(file.string() + ": cannot read");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // With exceptions off a syntax error gives a discarded value, so the message can name the file.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) throw HostException(file.string() + ": not valid JSON");
  JsonFields f(json, file.string() + ":");
  f.AllowOnly({"manifest", "bundles"});
  BundleLayout layout;
  layout.manifest = f.String("manifest", "Android");
  if (!PlainName(layout.manifest)) f.Fail("manifest", "must be a plain file name");
  // Seeding the set with the manifest name makes a bundle of that name fail as a duplicate; both
  // would be written to the same output file.
  std::set<std::string> names{layout.manifest};
  const auto& bundles = f.Array("bundles");
  for (size_t i = 0; i < bundles.size(); ++i) {
    JsonFields b(bundles[i], f.At("bundles/" + std::to_string(i)));
    b.AllowOnly({"name", "dependencies", "assets"});
    LayoutBundle bundle;
    bundle.name = b.String("name");
    if (!PlainName(bundle.name)) b.Fail("name", "must be a plain file name");
    if (!names.insert(bundle.name).second) b.Fail("name", "is used twice");
    for (const auto& d : b.Array("dependencies")) {
      if (!d.is_string()) b.Fail("dependencies", "must be bundle names");
      bundle.dependencies.push_back(d.get<std::string>());
    }
    const auto& assets = b.Array("assets");
    // Asset names are unique within one bundle only; two bundles may use the same one.
    std::set<std::string> assetNames;
    for (size_t k = 0; k < assets.size(); ++k) {
      JsonFields a(assets[k], b.At("assets/" + std::to_string(k)));
      a.AllowOnly({"name", "file"});
      LayoutAsset asset{a.String("name"), a.String("file")};
      if (asset.name.empty()) a.Fail("name", "must not be empty");
      if (!assetNames.insert(asset.name).second) a.Fail("name", "is used twice in the bundle");
      if (!PlainRelative(asset.file)) a.Fail("file", "must be a relative path inside the content folder");
      bundle.assets.push_back(std::move(asset));
    }
    layout.bundles.push_back(std::move(bundle));
  }
  for (size_t i = 0; i < layout.bundles.size(); ++i) {
    for (const std::string& d : layout.bundles[i].dependencies) {
      // The manifest name needs its own test because it is in names too. A bundle that depends on
      // itself is also reported as unknown.
      if (d == layout.bundles[i].name || !names.count(d) || d == layout.manifest)
        throw HostException(f.At("bundles/" + std::to_string(i)) + "/dependencies: unknown bundle '" + d + "'");
    }
  }
  layout.AllDependencies();  // throws on a cycle
  return layout;
}

// Walks depth first from each bundle and appends a dependency after its own dependencies. If ui
// needs common and fonts, and common needs fonts, ui gets fonts, common. A bundle without
// dependencies still gets an entry, an empty list.
std::map<std::string, std::vector<std::string>> BundleLayout::AllDependencies() const {
  std::map<std::string, const LayoutBundle*> byName;
  for (const auto& b : bundles) byName[b.name] = &b;
  std::map<std::string, std::vector<std::string>> all;
  for (const auto& b : bundles) {
    std::vector<std::string> order;
    // active holds the path from the start bundle to the current one, so meeting one of its names
    // again is a cycle. done holds finished bundles, which keeps a shared or repeated dependency
    // from being listed twice.
    std::set<std::string> done, active;
    std::function<void(const LayoutBundle&)> visit = [&](const LayoutBundle& at) {
      active.insert(at.name);
      for (const std::string& d : at.dependencies) {
        if (active.count(d)) throw HostException("bundle '" + b.name + "': dependency cycle through '" + d + "'");
        if (done.count(d)) continue;
        // at() throws std::out_of_range for an unknown name, which can happen only with a layout
        // that did not come from Read.
        visit(*byName.at(d));
        done.insert(d);
        order.push_back(d);
      }
      active.erase(at.name);
    };
    visit(b);
    all[b.name] = std::move(order);
  }
  return all;
}

}  // namespace BundleTool
