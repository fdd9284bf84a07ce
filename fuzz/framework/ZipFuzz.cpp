// Any bytes given to the zip reader either unpack or raise an error, and never
// write outside the target folder.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/ZipHelper.h"

namespace fs = std::filesystem;

namespace {
const fs::path& Sandbox() {
  static const fs::path sandbox = [] {
    std::string name = (fs::temp_directory_path() / "corvane_zip_fuzz_XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    return fs::path(name);
  }();
  return sandbox;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path archive = Sandbox() / "input.zip";
  const fs::path target = Sandbox() / "out" / "target";
  {
    std::ofstream out(archive, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  try {
    Corvane::ZipHelper::Decompress(archive, target);
  } catch (const std::exception&) {
    // a clear error: refused entry, broken archive or file system error
  }
  // Nothing may appear beside the archive and the target's own folder.
  for (const auto& entry : fs::directory_iterator(Sandbox())) {
    if (entry.path() != archive && entry.path() != Sandbox() / "out") std::abort();
  }
  for (const auto& entry : fs::directory_iterator(Sandbox() / "out")) {
    if (entry.path() != target) std::abort();
  }
  fs::remove_all(Sandbox() / "out");
  return 0;
}
