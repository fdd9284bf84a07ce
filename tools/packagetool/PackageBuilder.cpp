/*
 * Builds the whole package in memory and touches the output folder only at the end. Build reads
 * the bundles and the Lua source, lists each with its MD5 in a config, signs the config's text and
 * verifies that signature. A failure up to that point throws and leaves the earlier output as it
 * was. After that the folder is replaced.
 */
#include "tools/packagetool/PackageBuilder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/MD5Tool.h"
#include "services/download/PackageConfig.h"
#include "services/download/PackageFileName.h"
#include "services/download/PackageSignature.h"

namespace fs = std::filesystem;

namespace PackageTool {

namespace {
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot read");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Next to the final name, then renamed, so a reader never sees half a file.
void WriteFile(const fs::path& target, const std::string& bytes) {
  const fs::path tmp = target.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream keeps its failed state, so this one test also catches a failed open or write. The
    // closing scope ends the stream before the rename.
    if (!out.flush()) throw std::runtime_error(tmp.string() + ": cannot write");
  }
  fs::rename(tmp, target);
}

std::string Md5(const std::string& bytes) {
  return Corvane::MD5Tool::GetMD5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}
}  // namespace

std::string PackageBuilder::Symbols(const std::string& chunk, const std::string& sourceName,
                                    const std::string& source) {
  // Counts newlines, plus one for a last line that lacks its own: "a\nb" and "a\nb\n" both give 2.
  // Empty source gives 0, raised to 1 below so that the range never reads 1-0.
  size_t lines = static_cast<size_t>(std::count(source.begin(), source.end(), '\n'));
  if (!source.empty() && source.back() != '\n') ++lines;
  return "chunk=" + chunk + "\nsource=" + sourceName + "\nmap=1-" + std::to_string(std::max<size_t>(lines, 1)) +
         " " + sourceName + ":1\n";
}

size_t PackageBuilder::Build(const PackageInput& input, const PackageKey& key) {
  // The files by name, so the config is the same for the same content.
  std::vector<std::pair<std::string, std::string>> files;
  std::vector<fs::path> bundles;
  // Subfolders are not entered. The iterator promises no order, hence the sort below.
  for (const auto& entry : fs::directory_iterator(input.bundles)) {
    if (entry.is_regular_file() && entry.path().extension() != ".tmp") bundles.push_back(entry.path());
  }
  std::sort(bundles.begin(), bundles.end());
  if (bundles.empty()) throw std::runtime_error(input.bundles.string() + ": no bundles");
  for (const auto& path : bundles) files.emplace_back(path.filename().string(), ReadFile(path));

  const std::string source = ReadFile(input.hotfix);
  files.emplace_back(DllName, source);
  files.emplace_back(PdbName, Symbols(input.chunk, input.hotfix.filename().string(), source));

  Corvane::PackageConfig config;
  config.VersionName = input.versionName;
  config.VersionCode = input.versionCode;
  for (const auto& [name, bytes] : files) {
    // The clients refuse any other name; so does the build.
    if (!Corvane::PackageFileName::IsPlainRelative(name) || name == input.configName ||
        name == input.configName + Corvane::PackageSignature::SignatureExt) {
      throw std::runtime_error("'" + name + "' cannot be a package file");
    }
    config.LSPackageItem.push_back({name, Md5(bytes)});
  }
  // The signature covers these exact bytes, the final newline included, so the same string must be
  // signed, verified and written.
  nlohmann::ordered_json j = config;
  const std::string configText = j.dump(1) + "\n";
  const std::vector<uint8_t> signature = key.Sign(configText);
  // What is written is checked as the clients check it, before anything is.
  if (!Corvane::PackageSignature::Verify(
          std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(configText.data()), configText.size()), signature,
          key.PublicKey())) {
    throw std::runtime_error("the config's signature does not verify");
  }

  // The inputs are already in memory, so emptying the folder takes nothing that the build still
  // needs.
  fs::remove_all(input.output);
  fs::create_directories(input.output);
  for (const auto& [name, bytes] : files) WriteFile(input.output / name, bytes);
  WriteFile(input.output / input.configName, configText);
  WriteFile(input.output / (input.configName + Corvane::PackageSignature::SignatureExt),
            std::string(signature.begin(), signature.end()));
  // Counts the two hot-fix files but not the config or its signature: 3 bundles give 5.
  return files.size();
}

}  // namespace PackageTool
