#pragma once
// The layout of a set of bundles: which content files go into which bundle, each
// bundle's direct dependencies and the name of the manifest bundle.
//
//   {"manifest": "Android",
//    "bundles": [{"name": "ui", "dependencies": ["common"],
//                 "assets": [{"name": "Login_Window", "file": "UI/Login_Window.json"}]}]}
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace BundleTool {

struct LayoutAsset {
  std::string name;
  std::string file;  // relative to the content folder
};

struct LayoutBundle {
  std::string name;
  std::vector<std::string> dependencies;  // direct ones
  std::vector<LayoutAsset> assets;
};

struct BundleLayout {
  std::string manifest = "Android";
  std::vector<LayoutBundle> bundles;

  // Throws Host::HostException naming the file and the place of an error:
  // unknown fields, unsafe file names, unknown or cyclic dependencies, duplicates.
  static BundleLayout Read(const std::filesystem::path& file);
  // Every bundle with all it needs, dependencies of dependencies first.
  std::map<std::string, std::vector<std::string>> AllDependencies() const;
};

}  // namespace BundleTool
