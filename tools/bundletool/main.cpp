// bundletool: builds the asset bundles of a layout from a content folder.
//
//   bundletool --layout data/bundles.json --content data/Resources --output build/bundles
//
// Every bundle is written as <output>/<name>, the manifest bundle as
// <output>/<manifest>. A missing file, a bad layout or a typed payload that does
// not read fails the run with a message naming it, and nothing half-built is left
// under the final names.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <CLI/CLI.hpp>

#include "platform/host/assets/BundleWriter.h"
#include "platform/host/engine/HostException.h"
#include "tools/bundletool/BundleLayout.h"

namespace fs = std::filesystem;

namespace {
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Host::HostException(path.string() + ": cannot read");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes next to the final name, then renames, so readers never see a partial file.
void WriteBundle(const Host::BundleWriter& writer, const fs::path& target) {
  const fs::path tmp = target.string() + ".tmp";
  writer.Write(tmp);
  fs::rename(tmp, target);
}
}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds asset bundles from a content folder"};
  std::string layoutFile, content, output;
  app.add_option("--layout", layoutFile, "layout of the bundles (JSON)")->required();
  app.add_option("--content", content, "content folder the layout's files are in")->required();
  app.add_option("--output", output, "folder for the bundle files")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    const auto layout = BundleTool::BundleLayout::Read(layoutFile);
    fs::create_directories(output);
    for (const auto& bundle : layout.bundles) {
      Host::BundleWriter writer(bundle.name);
      for (const auto& asset : bundle.assets)
        writer.Add(asset.name, asset.file, ReadFile(fs::path(content) / asset.file));
      WriteBundle(writer, fs::path(output) / bundle.name);
    }
    Host::BundleWriter manifest(layout.manifest);
    manifest.AddManifest(layout.AllDependencies());
    WriteBundle(manifest, fs::path(output) / layout.manifest);
    std::printf("bundletool: %zu bundles and manifest '%s' in %s\n", layout.bundles.size(), layout.manifest.c_str(),
                output.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bundletool: %s\n", e.what());
    return 1;
  }
  return 0;
}
