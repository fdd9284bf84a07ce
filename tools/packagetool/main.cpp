// packagetool: builds the signed downloadable package from the built bundles and the
// hot-fix module's source.
//
//   packagetool --key data/keys/TestPackageKey.json --bundles build/data/bundles
//     --hotfix data/hotfix/HotFixMain.lua --chunk HotFixMain.lua
//     --version-name 1.0.1 --version-code 2 --output build/data/package/Android
//   packagetool --key data/keys/TestPackageKey.json --public-key
//
// The second form prints the key's public half (hex), the value that the clients'
// settings carry as "PackagePublicKey".
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "tools/packagetool/PackageBuilder.h"
#include "tools/packagetool/PackageKey.h"

int main(int argc, char** argv) {
  CLI::App app{"Builds the signed downloadable package"};
  std::string keyFile;
  bool printPublicKey = false;
  PackageTool::PackageInput input;
  std::string bundles, hotfix, output;
  app.add_option("--key", keyFile, "signing key settings file (JSON)")->required();
  app.add_flag("--public-key", printPublicKey, "print the key's public half and stop");
  app.add_option("--bundles", bundles, "folder of the built bundles");
  app.add_option("--hotfix", hotfix, "the hot-fix module's Lua source");
  app.add_option("--chunk", input.chunk, "the module's chunk name")->default_val("HotFixMain.lua");
  app.add_option("--config", input.configName, "the package config's file name")->default_val("PackageConfig.json");
  app.add_option("--version-name", input.versionName, "the package's version name");
  app.add_option("--version-code", input.versionCode, "the package's version code");
  app.add_option("--output", output, "the package folder (emptied first)");
  CLI11_PARSE(app, argc, argv);
  try {
    const auto key = PackageTool::PackageKey::Load(keyFile);
    if (printPublicKey) {
      std::printf("%s\n", key.PublicKeyHex().c_str());
      return 0;
    }
    if (bundles.empty() || hotfix.empty() || output.empty() || input.versionName.empty())
      throw std::runtime_error("--bundles, --hotfix, --version-name and --output are needed to build");
    input.bundles = bundles;
    input.hotfix = hotfix;
    input.output = output;
    const size_t count = PackageTool::PackageBuilder::Build(input, key);
    std::printf("packagetool: %zu files, %s %s (%u) signed, in %s\n", count, input.configName.c_str(),
                input.versionName.c_str(), input.versionCode, output.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "packagetool: %s\n", e.what());
    return 1;
  }
  return 0;
}
