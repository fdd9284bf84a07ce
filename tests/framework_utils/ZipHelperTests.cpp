/*
 * Builds zip archives with libzip, unpacks them through ZipHelper and inspects the resulting
 * files. MakeArchive writes entry names exactly as given, so tests can use names that a normal
 * packer would not produce. Every test works inside a temporary folder.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>

#include "framework/ZipHelper.h"
#include "tests/support/TempFolder.h"

using namespace Corvane;
using Testing::ReadText;
using Testing::TempFolder;
using Testing::WriteText;
namespace fs = std::filesystem;

namespace {
// Builds an archive whose entries have exactly the given names and contents.
void MakeArchive(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, content] : entries) {
    if (!name.empty() && name.back() == '/') {
      zip_dir_add(archive, name.c_str(), 0);
      continue;
    }
    // The extra byte keeps the allocation size above zero for empty content.
    auto* copy = static_cast<char*>(std::malloc(content.size() + 1));
    std::memcpy(copy, content.data(), content.size());
    // The last argument hands the buffer to libzip, which frees it. libzip reads the data when the
    // archive is closed, so a pointer into the caller's strings would have to stay valid until
    // then.
    zip_source_t* source = zip_source_buffer(archive, copy, content.size(), 1);
    ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
  }
  ASSERT_EQ(zip_close(archive), 0);
}
}  // namespace

TEST(ZipHelper, CompressedTreeUnpacksUnderItsPathWithoutTheRoot) {
  TempFolder folder;
  WriteText(folder / "src/a.txt", "alpha");
  WriteText(folder / "src/sub/b.bin", std::string(10000, 'b'));
  const auto archivePath = folder / "out.zip";
  int error = 0;
  zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  // Compress adds to an archive the caller has opened; the file is complete once zip_close
  // succeeds.
  ZipHelper::Compress(folder / "src", *archive);
  ASSERT_EQ(zip_close(archive), 0);

  const auto target = folder / "unpacked";
  EXPECT_TRUE(ZipHelper::Decompress(archivePath, target));
  // Entries carry the full source path without its leading slash, so a source of /tmp/x/src is
  // unpacked under target/tmp/x/src.
  const auto inner = target / (folder / "src").relative_path();
  EXPECT_EQ(ReadText(inner / "a.txt"), "alpha");
  EXPECT_EQ(ReadText(inner / "sub/b.bin"), std::string(10000, 'b'));
}

TEST(ZipHelper, DecompressWritesFilesAndSkipsFolderEntries) {
  TempFolder folder;
  // The last name contains a step up but resolves to inside.txt within the target, so it must be
  // accepted.
  MakeArchive(folder / "a.zip", {{"dir/", ""}, {"dir/x.txt", "x"}, {"top.txt", "t"}, {"d/../inside.txt", "i"}});
  const auto target = folder / "t";
  fs::create_directory(target);  // an empty target is replaced
  EXPECT_TRUE(ZipHelper::Decompress(folder / "a.zip", target));
  EXPECT_EQ(ReadText(target / "dir/x.txt"), "x");
  EXPECT_EQ(ReadText(target / "top.txt"), "t");
  EXPECT_EQ(ReadText(target / "inside.txt"), "i");
}

TEST(ZipHelper, EntriesLeadingOutsideTheTargetAreRefusedAndWriteNothing) {
  // The first three names lead out of the target; the others resolve to a folder instead of a file
  // inside it.
  const char* names[] = {"../escape.txt", "a/../../escape.txt", "/tmp/abs_escape.txt", "..", "a/..", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    TempFolder folder;
    MakeArchive(folder / "bad.zip", {{name, "evil"}});
    // The target lies two levels deep, so a single step up lands at t/escape.txt, still within the
    // temporary folder where the checks can find it.
    EXPECT_THROW(ZipHelper::Decompress(folder / "bad.zip", folder / "t/inner"), ZipHelper::ZipError);
    EXPECT_FALSE(fs::exists(folder / "t/escape.txt"));
    EXPECT_FALSE(fs::exists(folder / "escape.txt"));
    EXPECT_FALSE(fs::exists("/tmp/abs_escape.txt"));
  }
}

TEST(ZipHelper, MissingOrBrokenArchivesRaiseErrors) {
  TempFolder folder;
  try {
    ZipHelper::Decompress(folder / "none.zip", folder / "t");
    ADD_FAILURE();
  } catch (const ZipHelper::FileNotFound& e) {
    // The whole message is compared, including the space after the closing quote.
    EXPECT_EQ(std::string(e.what()), "未能找到文件 '" + (folder / "none.zip").string() + "' ");
  }
  // The text begins with a zip signature but has no valid structure behind it, so a check of the
  // first bytes alone would not be enough.
  WriteText(folder / "junk.zip", "PK\x03\x04 not really a zip");
  EXPECT_THROW(ZipHelper::Decompress(folder / "junk.zip", folder / "t"), ZipHelper::ZipError);

  MakeArchive(folder / "ok.zip", {{"f.txt", "f"}});
  WriteText(folder / "full/keep.txt", "k");
  // A target that already has content is refused, unlike the empty one above, and its files must
  // survive.
  EXPECT_THROW(ZipHelper::Decompress(folder / "ok.zip", folder / "full"), fs::filesystem_error);
  EXPECT_EQ(ReadText(folder / "full/keep.txt"), "k");
}
