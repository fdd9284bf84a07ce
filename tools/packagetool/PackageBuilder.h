#pragma once
// Lays out a downloadable package in one folder: the built bundles, the hot-fix
// module ("HotFix.dll", its Lua source as it stands, and "HotFix.pdb", its symbols),
// the package config listing every file with its MD5 text, and the config's detached
// signature ("<config>.sig"). The output folder is emptied first, so no file of an
// earlier build lingers; the config and its signature are written last.
//
// "HotFix.pdb" is text lines that the script host reads:
//   chunk=<name>                        the name errors show for the module
//   source=<file>                       the source file the module was made from
//   map=<first>-<last> <file>:<line>    module lines first..last are that file's lines
//                                       from line on (the module is the source
//                                       unchanged, so one line maps it all)
#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/packagetool/PackageKey.h"

namespace PackageTool {

struct PackageInput {
  std::filesystem::path bundles;  // every regular file in it goes in, by name order
  std::filesystem::path hotfix;   // the module's Lua source
  std::string chunk;              // the module's chunk name
  std::string configName = "PackageConfig.json";
  std::string versionName;
  uint32_t versionCode = 0;
  std::filesystem::path output;
};

class PackageBuilder {
 public:
  static constexpr const char* DllName = "HotFix.dll";
  static constexpr const char* PdbName = "HotFix.pdb";

  // The symbols text of a module made from source (see above).
  static std::string Symbols(const std::string& chunk, const std::string& sourceName, const std::string& source);
  // Builds the package; throws std::runtime_error naming what failed. Returns the
  // number of files listed in the config.
  static size_t Build(const PackageInput& input, const PackageKey& key);
};

}  // namespace PackageTool
