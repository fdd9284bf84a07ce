/*
 * Walks a folder recursively to add its files to an open archive, and streams an archive's entries
 * out to disk block by block. Unpacking passes each file entry's name through EntryTarget before
 * anything is created for it. Failures are thrown, and files already written by then stay on disk.
 */
#include "framework/ZipHelper.h"

#include <fmt/format.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane {

namespace fs = std::filesystem;

namespace {

constexpr size_t kBlock = 4096;

std::string ArchiveError(zip_t* archive) { return zip_strerror(archive); }

// Where an entry lands below target, or nothing when its name must be refused:
// absolute names, names leading outside target and names without a file part.
std::optional<fs::path> EntryTarget(const fs::path& target, const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  const fs::path relative(name);
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
  // Normalizing resolves the dots before the comparison. With target /out, "a/../b.txt" becomes
  // /out/b.txt and passes, while "a/../../x" becomes /x, whose relative form starts with ".." and
  // is refused. A name such as "a/.." resolves to the target itself, gives "." and is refused too.
  const fs::path joined = (target / relative).lexically_normal();
  const fs::path inside = joined.lexically_relative(target.lexically_normal());
  if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".") return std::nullopt;
  const fs::path file = joined.filename();
  if (file.empty() || file == "." || file == "..") return std::nullopt;
  return joined;
}

void CompressInto(const fs::path& source, zip_t& archive) {
  for (const auto& entry : fs::directory_iterator(source)) {
    // Linked folders are not entered, so a link back to a parent cannot cause endless recursion. A
    // link to a regular file still passes the test below and is packed with that file's content.
    if (entry.is_directory() && !entry.is_symlink()) {
      CompressInto(entry.path(), archive);
      continue;
    }
    if (!entry.is_regular_file()) continue;
    const fs::path full = fs::absolute(entry.path());
    const std::string name = full.relative_path().generic_string();
    // Offset 0 and length -1 take the whole file. libzip reads the data when the archive is
    // closed, so the files must stay in place until the caller has done that.
    zip_source_t* data = zip_source_file(&archive, full.c_str(), 0, -1);
    if (!data) throw ZipHelper::ZipError("cannot read " + full.string() + ": " + ArchiveError(&archive));
    const zip_int64_t index = zip_file_add(&archive, name.c_str(), data, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // The archive takes ownership of the source only when the add succeeds; after a failure it
      // must be freed here.
      zip_source_free(data);
      throw ZipHelper::ZipError("cannot add " + name + ": " + ArchiveError(&archive));
    }
    zip_file_set_mtime(&archive, static_cast<zip_uint64_t>(index), std::time(nullptr), 0);
  }
}

}  // namespace

void ZipHelper::Compress(const fs::path& source, zip_t& s) { CompressInto(source, s); }

bool ZipHelper::Decompress(const fs::path& sourceFile, const fs::path& targetPath) {
  std::error_code missing;
  if (!fs::exists(sourceFile, missing)) {
    throw FileNotFound(fmt::format("未能找到文件 '{0}' ", sourceFile.string()));
  }
  // Like a plain folder removal: refuses a folder that still holds anything.
  if (fs::exists(targetPath)) fs::remove(targetPath);
  fs::create_directories(targetPath);

  int error = 0;
  // Discarding is enough for an archive that is only read, and it releases the handle on every
  // exit, including the throws below.
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(sourceFile.c_str(), ZIP_RDONLY, &error),
                                                         &zip_discard);
  if (!archive) {
    zip_error_t detail;
    zip_error_init_with_code(&detail, error);
    // The text is copied into a string because zip_error_fini releases what detail holds.
    std::string text = zip_error_strerror(&detail);
    zip_error_fini(&detail);
    throw ZipError("cannot open archive " + sourceFile.string() + ": " + text);
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::vector<char> block(kBlock);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
    if (!rawName) throw ZipError("unreadable entry name: " + ArchiveError(archive.get()));
    const std::string name(rawName);
    // Folder entries are skipped, so an empty folder in the archive is not recreated; the parents
    // of each file are made below.
    if (!name.empty() && name.back() == '/') continue;  // folder entry
    const auto destination = EntryTarget(targetPath, name);
    if (!destination) throw ZipError("refused entry outside the target folder: " + name);
    fs::create_directories(destination->parent_path());

    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> in(zip_fopen_index(archive.get(), index, 0), &zip_fclose);
    if (!in) throw ZipError("cannot read entry " + name + ": " + ArchiveError(archive.get()));
    std::ofstream out(*destination, std::ios::binary | std::ios::trunc);
    if (!out) throw ZipError("cannot create " + destination->string());
    for (;;) {
      // Each read returns at most 4096 bytes, 0 at the end of the entry and a negative number on
      // error, so only the n bytes received are written.
      const zip_int64_t n = zip_fread(in.get(), block.data(), block.size());
      if (n < 0) throw ZipError("cannot read entry " + name + ": " + zip_file_strerror(in.get()));
      if (n == 0) break;
      out.write(block.data(), n);
      if (!out) throw ZipError("cannot write " + destination->string());
    }
  }
  return true;
}

}  // namespace Corvane
